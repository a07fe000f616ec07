"""Stage 14: the panda's bamboo. The spade digs up the key to the bamboo door, where the panda waits; the
code pad opens the shed, whose saw cuts the bamboo for him."""
from assetkit import *

stage(14)
sounds(sawing=2.0)

inventory("inventorycopy15_2561", objects("inventoryobjects14_s14", {
    "objectspade": "objectspade_2575",
    "objectkey": "objectcoffingkey_5973",
    "objectsaw": "objectsaw_2570",
    "objectbamboo": icon("objectbamboo_2565", caption="bamboo"),
}, counter("objectminimonkeycopy15_2576")))

pickup("spadepickup_2551", 8, (90, 50), caption="spade")
pickup("sawpickup_2510", 8, (90, 50), caption="saw")
arrow("arrowdirection1copy10_2597", caption="to the bamboo door")
tiny_monkey("tinymonkeyallscene_2copy18_2493")

# The code pad of the shed door: four star dials of six positions, the enter key and the pad's close control.
STARS = {1: "1 star", 2: "2 stars", 3: "3 stars", 4: "4 stars", 5: "5 stars", 6: "6 stars"}
for symbol in ["buttonallstars01copy3_2589", "buttonallstars02copy_2593", "buttonallstars04copy_2595"]:
    clip(symbol, 6, (100, 100), [hit(frames=(1, 6))], box=ALL, caption="star dial", states=STARS)
clip("buttonallstars03copy_2594", 7, (100, 100), [hit(frames=(1, 7))], box=ALL, caption="star dial", states=STARS)
clip("buttonallspacebarcopy5_2591", 11, (300, 80), [hit()], box=ALL, caption="enter",
     states={2: "pressed", (3, 10): "wrong code"})
closeup("puzzle14_s14", (960, 540), [
    place("dial1", "buttonallstars01copy3_2589", (230, 160)),
    place("dial2", "buttonallstars02copy_2593", (360, 160)),
    place("dial3", "buttonallstars03copy_2594", (490, 160)),
    place("dial4", "buttonallstars04copy_2595", (620, 160)),
    place("enter", "buttonallspacebarcopy5_2591", (330, 320)),
    place("playnowbutton", "viewclose_s25", (860, 20, 80, 80))])
clip("padclue_s14", 1, (280, 60), box=ALL, caption="code: 3 stars, 5 stars, 6 stars, 2 stars")

# The dig spot: the spade digs it up, uncovering the key.
clip("hole_2547", 19, (160, 100), [hit(), place("key", "keypickupcopy5_2549", (50, 30), frames=19)], box=(1, 18),
     shapes=[(19, (0, 0, 160, 24))],
     caption="soft ground", states={19: "dug"})

# The bamboo door opens with the key; the panda waits behind it and, refused, shrugs and waits again.
clip("pandaallstandshow_s14", 20, (160, 200))
clip("pandaallscene_2529", 3, (160, 200), [hit(), place(None, "pandaallstandshow_s14", frames=2)], box=ALL,
     caption="panda", states={2: "no bamboo", 3: "fed"})
clip("bamboodoorall_2512", 27, (220, 280), [hit(), place("panda", "pandaallscene_2529", (30, 60), frames=27)],
     labels={"unlock": 12}, box=(1, 26),
     shapes=[(27, (0, 0, 220, 24))], caption="bamboo door", states={1: "shut", 27: "open", (2, 8): "won't open"})

# The shed door opens the code pad; the shed holds the saw and a tiny monkey.
clip("sheddoor_2489", 23, (240, 300), [hit(), place("saw", "sawpickup_2510", (80, 200), frames=23),
                                       place("tinymonkey", "tinymonkeyallscene_2copy18_2493", (20, 20), frames=23)],
     labels={"unlock": 12}, box=(1, 22),
     shapes=[(23, (0, 276, 240, 24))], caption="shed door", states={1: "shut", 23: "open"})
# The bamboo stalk shakes without the saw; with it, it is cut and gives the bamboo.
clip("bambooani_2536", 43, (120, 320), [hit()], labels={"cut": 10}, box=ALL, caption="bamboo stalk",
     states={1: "standing", 43: "cut", (2, 8): "too tough"})

for k, spots in enumerate([[(20, 60), (640, 20)], [(880, 20), (20, 470)]]):
    clip("tinynook14_%d_s14" % (k + 1), 1, (960, 540),
         [place("tinymonkey%d" % (j + 1), "tinymonkeyallscene_2copy12_2042", xy) for j, xy in enumerate(spots)])

rooms("scene14holder_s14", 2, [
    [in_room(k, place("nook%d" % k, "tinynook14_%d_s14" % k)) for k in (1, 2)],
    # Room 1 (frame 2): the spade, the dig spot, the pad's clue and the bamboo door.
    in_room(1, [place("spade", "spadepickup_2551", (80, 420)),
                place("hole", "hole_2547", (240, 380)),
                place("padclue", "padclue_s14", (80, 120)),
                place("bamboodoor", "bamboodoorall_2512", (500, 120))]),
    # Room 2 (frames 3 and 4): the shed door and the bamboo stalk.
    in_room(2, [place("sheddoor", "sheddoor_2489", (120, 120)),
                place("bamboo", "bambooani_2536", (520, 120))]),
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 880, 20), (1, 400, 60), (1, 780, 300), (2, 450, 20),
                                                  (2, 700, 460)]),
])

container("scene14_2486", 4, holder="scene14holder_s14", room_of={1: 1, 2: 1, 3: 2, 4: 2},
          labels={"puzzle": 4}, inventory="inventorycopy15_2561", children=[
              place(None, "arrowdirection2copy4_2001", (880, 220), frames=2, caption="to the bamboo stalk"),
              place("direction2", "arrowdirection1copy10_2597", (10, 220), frames=3),
              place("puzzle", "puzzle14_s14", (0, 0), frames=4)])
