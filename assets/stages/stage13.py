"""Stage 13: the bunny's hill. A code pad opens the hill door, the carrot key the carrot door, the lever
fits the first pull lever, and three wheels set to two codes open the two cave doors to the carrot."""
from assetkit import *

stage(13)
sounds(opendrawerwav=0.7)

inventory("inventorycopy13_2448", objects("inventoryobjects13_s13", {
    "objectcarrotkey": icon("objectcarrotkey_2457", caption="carrot key"),
    "objectlever": "objectlevercopy3_2456",
    "objectcarrot": icon("objectcarrot_2452", caption="carrot"),
}, counter("objectminimonkeycopy13_2462")))

pickup("keypickupcopy4_2381", 8, caption="carrot key")
pickup("carotpickup_2420", 8, caption="carrot")
arrow("arrowdirection3copy6_2409", caption="into the cave")
tiny_monkey("tinymonkeyallscene_2b_2404", wave="tinymonkeyalljump_975")

# The code pad of the hill door: three star dials, the enter key and the pad's own close control.
STARS = {1: "1 star", 2: "2 stars", 3: "3 stars", 4: "4 stars"}
clip("buttonallstars01copy_2475", 5, (120, 120), [hit(frames=(1, 5))], box=ALL, caption="star dial", states=STARS)
for symbol in ["buttonallstars02b_2480", "buttonallstars03b_2481"]:
    clip(symbol, 4, (120, 120), [hit(frames=(1, 4))], box=ALL, caption="star dial", states=STARS)
clip("buttonallspacebarcopy3_2478", 11, (300, 80), [hit()], box=ALL, caption="enter",
     states={2: "pressed", (3, 10): "wrong code"})
closeup("puzzle13_s13", (960, 540), [
    place("dial1", "buttonallstars01copy_2475", (230, 160)),
    place("dial2", "buttonallstars02b_2480", (420, 160)),
    place("dial3", "buttonallstars03b_2481", (610, 160)),
    place("enter", "buttonallspacebarcopy3_2478", (330, 340)),
    place("playnowbutton", "viewclose_s25", (860, 20, 80, 80))])
clip("padclue_s13", 1, (220, 60), box=ALL, caption="code: 4 stars, 2 stars, 3 stars")

# The hill door opens the code pad as it rattles, and holds the carrot key once open.
clip("doorhill_2378", 27, (200, 260), [hit(), place("carrotkey", "keypickupcopy4_2381", (70, 150), frames=27)],
     labels={"unlock": 12}, box=(1, 26),
     shapes=[(27, (0, 236, 200, 24))], caption="hill door", states={1: "shut", 27: "open", (2, 8): "won't open"})
# The carrot door takes the carrot key and holds the lever.
clip("carrotdoor_2402", 20, (160, 240), [hit(), place("lever", "leverpickup_2405", (35, 120), frames=20)],
     labels={"unlock": 12}, box=(1, 19),
     shapes=[(20, (0, 216, 160, 24))], caption="carrot door", states={1: "shut", 20: "open", (2, 8): "won't open"})

# The bunny waits for the carrot; without it he shrugs and waits again.
clip("bunnyallstandshow_2435", 16, (180, 220))
clip("bunnyscene_2423", 3, (180, 220), [hit(), place(None, "bunnyallstandshow_2435", frames=2)], box=ALL,
     caption="bunny", states={2: "no carrot", 3: "fed"})

# Three wheels of eight letters, turned on a press; each lever reads its own code from them.
LETTERS = {1: "A", 3: "B", 5: "C", 7: "D", 10: "E", 12: "F", 15: "G", 17: "H"}
for symbol in ["wheelturn1_2415", "wheelturn02_2414", "wheelturn03_2412"]:
    clip(symbol, 18, (100, 100), [hit(frames=(1, 18))], box=ALL, caption="wheel", states=LETTERS)
clip("wheelclue1_s13", 1, (200, 50), box=ALL, caption="left lever: C, G, E")
clip("wheelclue2_s13", 1, (200, 50), box=ALL, caption="right lever: D, B, H")

# Lever 1 waits for its lever in the slot; once fitted it is pulled on a press from frame 2 only. Lever 2
# is pulled on a press from frame 1 only. A right pull leaves a lever on frame 4, unarmed.
clip("Symbol10copy3_2417", 1, (80, 80), [hit()], box=ALL, caption="lever slot")
clip("leverpullcopy_2416", 7, (80, 200), [place("leverslot", "Symbol10copy3_2417", (0, 120), frames=1),
                                          hit(frames=2)],
     box=(2, 7), caption="left lever", states={2: "lever fitted", 4: "pulled", 3: "pulled", (5, 6): "springs back"})
clip("leverpull2_2422", 7, (80, 200), [hit(frames=1)], box=ALL, caption="right lever",
     states={1: "up", 4: "pulled"})

# The cave doors open from their levers only, each holding the arrow into the cave.
clip("scenedoor_2407", 27, (200, 260), [place("direction2", "arrowdirection3copy6_2409", (10, 0), frames=27)],
     labels={"unlock": 12}, box=(1, 26),
     shapes=[(27, (0, 236, 200, 24))], caption="cave door", states={1: "shut", 27: "open"})
# In the cave the carrot window, behind the second cave door, holds the carrot.
clip("carrotwindow_2400", 9, (140, 140), [hit(), place("carrot", "carotpickup_2420", (40, 45), frames=9)],
     box=(1, 8), shapes=[(9, (0, 116, 140, 24))], caption="carrot window", states={9: "open"})

# Ten tiny monkeys: the stage's own is the first of the hill's nook, the other nine are of the pool.
OWN, POOL = "tinymonkeyallscene_2b_2404", "tinymonkeyallscene_2copy12_2042"
for k, spots in enumerate([[(20, 60), (450, 470)], [(880, 20)], [(20, 60), (880, 80)]]):
    clip("tinynook13_%d_s13" % (k + 1), 1, (960, 540),
         [place("tinymonkey%d" % (j + 1), POOL if k + j else OWN, xy) for j, xy in enumerate(spots)])

rooms("scene13holder_s13", 3, [
    [in_room(k, place("nook%d" % k, "tinynook13_%d_s13" % k)) for k in (1, 2, 3)],
    # Room 1 (frames 2 and 4): the hill door with the pad's clue, the carrot door and the bunny.
    in_room(1, [place("hilldoor", "doorhill_2378", (80, 120)),
                place("padclue", "padclue_s13", (70, 400)),
                place("carrotdoor", "carrotdoor_2402", (360, 140)),
                place("bunny", "bunnyscene_2423", (580, 160))]),
    # Room 2 (frame 3): the wheels with their clues, the two levers and the first cave door.
    in_room(2, [place("wheel1", "wheelturn1_2415", (100, 80)),
                place("wheel2", "wheelturn02_2414", (220, 80)),
                place("wheel3", "wheelturn03_2412", (340, 80)),
                place("wheelclue1", "wheelclue1_s13", (100, 200)),
                place("wheelclue2", "wheelclue2_s13", (100, 260)),
                place("lever1", "leverpullcopy_2416", (120, 320, 80, 200)),
                place("lever2", "leverpull2_2422", (240, 320, 80, 200)),
                place("cavedoor", "scenedoor_2407", (520, 120))]),
    # Room 3 (frame 5), the cave: the second cave door stands in front of the carrot window.
    in_room(3, [place("carrotwindow", "carrotwindow_2400", (410, 220)),
                place("cavedoor2", "scenedoor_2407", (380, 120))]),
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 880, 20), (1, 300, 470), (2, 600, 450), (2, 450, 20),
                                                  (3, 200, 400)]),
])

container("scene13_2375", 5, holder="scene13holder_s13", room_of={1: 1, 2: 1, 3: 2, 4: 1, 5: 3},
          labels={"puzzle": 4}, inventory="inventorycopy13_2448", children=[
              place("direction2", "arrowdirection2copy4_2001", (880, 220), frames=2, caption="to the levers"),
              place(None, "arrowdirection1copy3_2028", (10, 220), frames=3, caption="to the bunny"),
              place(None, "arrowdirection2copy4_2001", (10, 220), frames=5, caption="to the levers"),
              place("puzzle", "puzzle13_s13", (0, 0), frames=4)])
