"""Stage 17: the gargoyle court. Two stones in the gargoyle basins open the gate; six symbol tiles, read
by two wall levers, open the two windows; three gems fill the gem statue."""
from assetkit import *

stage(17)

# The inventory: the two stone icons are the forest's.
inventory("inventorycopy17_2914", objects("inventoryobjects17_s17", {
    "objectstone1": "objectstone1_2111",
    "objectstone2": "objectstone2_2116",
    "objectgem1": icon("objectgem1_2923", caption="gem 1"),
    "objectgem2": icon("objectgem2_2928", caption="gem 2"),
    "objectgem3": icon("objectgem3_2925", caption="gem 3"),
}, counter("objectminimonkeycopy17_2929")))

pickup("stonepickup_2880", caption="stone 1")
pickup("stonepickup2b_2913", caption="stone 2")
for symbol, caption in [("gempickup1_2867", "gem 1"), ("gempickup2_2870", "gem 2"), ("gempickup_2896", "gem 3")]:
    pickup(symbol, caption=caption)

tiny_monkey("tinymonkeyallscene2copy13_2911", wave="tinymonkeyallwave_929")
tiny_monkey("tinymonkeyallscene_2b_2889", wave="tinymonkeyalljump_975")

# The brick hides a tiny monkey, the floor brick gem 3; each slides aside once.
clip("brickout2_2887", 13, (120, 80), [place("tinymonkey", "tinymonkeyallscene_2b_2889", (35, 15), frames=13), hit()],
     box=(1, 12), shapes=[(13, (100, 0, 20, 80))], caption="loose brick")
clip("floorbrick_2894", 14, (160, 80), [place("gem3", "gempickup_2896", (50, 5), frames=14), hit()],
     box=(1, 13), shapes=[(14, (0, 60, 160, 20))], caption="floor brick")

# The basins take one stone each and count it on the step counter beside them; two stones open the gate.
clip("gargoylehead_s17", 1, (80, 60), box=ALL, caption="gargoyle")
for symbol, caption in [("gargoylesink_2876", "basin for stone 1"), ("gargoylesink2_2879", "basin for stone 2")]:
    clip(symbol, 34, (180, 160), [place("gargoyle", "gargoylehead_s17", (50, 30)), hit()], labels={"unlock": 10},
         box=ALL, caption=caption, states={1: "empty", 34: "stone set", (2, 8): "nothing happens"})
clip("dooropen_2881", 3, (140, 50), box=ALL, caption="stones set", states={1: "none", 2: "one", 3: "two"})
clip("gateall_2871", 37, (260, 340),
     [place("direction2", "arrowdirection2copy5_2063", (170, 20), frames=37, caption="to the inner court"), hit()],
     labels={"unlock": 10}, box=ALL, caption="gate",
     states={1: "shut", 37: "open", (2, 8): "won't open"})

# The symbol tiles and the two wall levers that read them, each under the window it opens.
SYMBOLS = {1: "sun", 2: "moon", 3: "star", 4: "eye"}
tiles = ["squearebutton1_2906", "squearebutton2_2905", "squearebutton3_2904", "squearebutton4_2901",
         "squearebutton5_2902", "squearebutton6_2903"]
for symbol in tiles:
    clip(symbol, 4, (80, 80), [hit(frames=(1, 4))], box=ALL, caption="symbol tile", states=SYMBOLS)
for symbol, frames in [("leverallonwall2_2899", 19), ("leverallonwall3_2897", 18)]:
    clip(symbol, frames, (80, 140), [hit()], box=ALL, caption="wall lever",
         states={1: "up", (2, 9): "pulled", (10, frames): "springs back"})
# Both windows are one class: each lies over a niche of its own that holds its gem.
clip("windowred2_2847", 17, (160, 140), [hit()], labels={"unlock": 10}, box=(1, 16), shapes=[(17, (0, 0, 160, 20))],
     caption="window", states={1: "shut", 17: "open", (2, 8): "won't open"})
clip("nichegem1_s17", 1, (160, 140), [place("gem", "gempickup1_2867", (50, 45))])
clip("nichegem2_s17", 1, (160, 140), [place("gem", "gempickup2_2870", (50, 45))])

# The gem statue takes the gems one per click; the third ends the stage.
clip("gemstatye_2890", 60, (200, 300), [hit(frames=(1, 3))], box=ALL, caption="gem statue",
     states={1: "none of three gems", 2: "one of three gems", 3: "two of three gems", 57: "all three gems"})

# The codes of the two levers, written on the court's wall in the symbols the tiles show.
clip("clueleft17_s17", 1, (260, 50), box=ALL, caption="left lever: moon, eye, star")
clip("clueright17_s17", 1, (260, 50), box=ALL, caption="right lever: eye, star, moon")

rooms("scene17holder_s17", 2, [
    # Room 1 (frame 2): the basins, the stones, the gate to the inner court, the brick and the codes.
    in_room(1, [place("clue1", "clueleft17_s17", (40, 60)),
                place("clue2", "clueright17_s17", (40, 120)),
                place("brick", "brickout2_2887", (340, 60)),
                place("basin1", "gargoylesink_2876", (40, 220)),
                place("basin2", "gargoylesink2_2879", (260, 220)),
                place("dooropen", "dooropen_2881", (180, 400)),
                place("gate", "gateall_2871", (540, 60)),
                place("stone1", "stonepickup_2880", (80, 450)),
                place("stone2", "stonepickup2b_2913", (400, 450))]),
    # Room 2 (frame 3): the tiles, the levers and the windows, the floor brick and the gem statue.
    in_room(2, [place("niche1", "nichegem1_s17", (60, 60)),
                place("window1", "windowred2_2847", (60, 60)),
                place("lever1", "leverallonwall2_2899", (240, 60)),
                place("tile1", "squearebutton1_2906", (60, 220)),
                place("tile2", "squearebutton2_2905", (150, 220)),
                place("tile3", "squearebutton3_2904", (240, 220)),
                place("niche2", "nichegem2_s17", (720, 60)),
                place("window2", "windowred2_2847", (720, 60)),
                place("lever2", "leverallonwall3_2897", (620, 60)),
                place("tile4", "squearebutton4_2901", (620, 220)),
                place("tile5", "squearebutton5_2902", (710, 220)),
                place("tile6", "squearebutton6_2903", (800, 220)),
                place("statue", "gemstatye_2890", (380, 200)),
                place("floorbrick", "floorbrick_2894", (120, 420)),
                place(None, "arrowdirection2copy14_3043", (10, 320), caption="to the basins")]),
    tiny_monkeys("tinymonkeyallscene2copy13_2911",
                 [(1, 880, 20), (1, 460, 20), (1, 20, 470), (1, 700, 470), (2, 880, 20), (2, 600, 470),
                  (2, 330, 20)]),
    in_room(1, place("tinymonkey8", "tinymonkeyallscene2copy4_1996", (850, 330))),
    in_room(2, place("tinymonkey9", "tinymonkeyallscene2copy4_1996", (300, 470))),
])

container("scene17_2844", 3, holder="scene17holder_s17", room_of={1: 1, 2: 1, 3: 2},
          inventory="inventorycopy17_2914")
