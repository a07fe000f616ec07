"""Stage 21: the knight's coded doors. The knight cuts the strawman down with his sword and uncovers the
symbol dial; with the four number dials it sets the codes of the wall, floor and hut doors, each of which
uncovers a press button that fills the statue's well. The hut holds the key to the door of the statue's
room, where the gaff uncovers the statue's lever."""
from assetkit import *

stage(21)

inventory("inventorycopy21_3536", objects("inventoryobjects21_s21", {
    "objectsword": "objectsword_3540",
    "objectdial": icon("objectdial_3550", caption="dial"),
    "objectgaff": icon("objectgaff_3544", caption="gaff"),
    "objectkey": "objectcoffingkey_5973",
}, counter("objectminimonkeycopy21_3551")))

pickup("gaffpickup_3515", caption="gaff")
pickup("dialpickup_3499", caption="dial")

# The knight and his strawman: the strawman falls at the swing and shows the dial lying where it stood.
clip("strawman_s21", 12, (90, 220), [place("dial", "dialpickup_3499", (15, 135), frames=12)],
     box=(1, 11), shapes=[(12, (0, 190, 90, 30))], caption="strawman", states={1: "standing", 12: "fallen"})
clip("knightall_3514", 58, (260, 300))
clip("knightallstand_3491", 5, (260, 300), [
    place("strawman", "strawman_s21", (165, 80), frames=(1, 5)),
    place(None, "knightall_3514", (0, 0, 260, 300), frames=3),
    hit((0, 0, 140, 300))], shapes=[((1, 5), (0, 0, 140, 300))], caption="knight",
    states={1: "no sword", 3: "swinging", 4: "armed"})

# The symbol dial: an empty socket until the dial is fitted, then turned by the step control inside it.
clip("walldial_3476", 6, (110, 110), [place("turn", "Symbol20_4339", (55, 40, 50, 36), frames=(2, 5)), hit()],
     box=ALL, caption="symbol dial", states={1: "empty socket", 2: "blank", 3: "cross", 4: "dots", 5: "bun"})

# The number dials A to D: each press turns one on, from position 0 to 4 and round again.
DIGITS = {1: "0", 2: "1", 3: "2", 4: "3", 5: "4"}
for symbol, letter in [("dials01_3418", "A"), ("dials02_3421", "B"), ("dials03_3422", "C"), ("dials04_3423", "D")]:
    clip(symbol, 5, (80, 80), [hit(frames=(1, 5))], box=ALL, caption="dial " + letter, states=DIGITS)

# Behind each coded door a press button that steps the well in the statue; the hut also holds the key.
clip("buttonpress_3453", 2, (60, 60), [hit()], box=ALL, caption="button", states={1: "up", 2: "pressed"})
DOOR_STATES = {1: "shut", 28: "open"}
clip("doorwall_3451", 28, (180, 250), [place("button", "buttonpress_3453", (60, 110), frames=28), hit()],
     labels={"unlock": 10}, box=ALL, caption="wall door", states={**DOOR_STATES, (2, 8): "won't open"})
clip("floordoor_3454", 28, (240, 110), [place("button", "buttonpress_3453", (90, 25), frames=28), hit()],
     labels={"unlock": 10}, box=ALL, caption="floor door", states=DOOR_STATES)
clip("hutdoor_3479", 28, (170, 250), [place("button", "buttonpress_3453", (20, 150), frames=28),
                                      place("key", "keypickup2copy_5950", (95, 160), frames=28), hit()],
     labels={"unlock": 14}, box=ALL, caption="hut door", states={**DOOR_STATES, (2, 12): "won't open"})

# The door that takes the key; open, it shows the way to the statue's room.
clip("doorgcopy5_3424", 28, (170, 260), [place("direction2", "arrowdirection3_1582", (50, 80, 70, 100),
                                               frames=("done", 28), caption="to the statue"), hit()],
     labels={"done": 14}, box=ALL, caption="locked door", states={1: "locked", 28: "open", (2, 12): "won't open"})

# The statue: the gaff pulls its cover away and uncovers the lever; the well inside fills at the buttons.
clip("wellg_3482", 4, (110, 80), box=ALL, caption="well",
     states={1: "none of three presses", 2: "one of three presses", 3: "two of three presses", 4: "full"})
clip("leverpullcopy2_3483", 12, (60, 110), [hit()], box=ALL, caption="statue lever",
     states={1: "up", 7: "pulled", (2, 6): "pulled", (8, 12): "springs back"})
clip("statueall_3481", 78, (300, 420), [place("well", "wellg_3482", (30, 320), frames=(1, 78)),
                                        place("lever", "leverpullcopy2_3483", (200, 180), frames=(23, 78)),
                                        hit((0, 0, 300, 310))],
     labels={"unlock": 24}, box=ALL, caption="statue", states={1: "covered", 23: "uncovered", 78: "open"})

# The statue's lever wants the well full: a note in the first room says what fills it.
clip("codewell_s21", 1, (280, 50), box=ALL,
     caption="the statue's lever works once its well is full: press all three buttons behind the doors")

# The codes of the coded doors, on notes beside them: dials A to D, then the symbol.
clip("codewall_s21", 1, (250, 50), box=ALL, caption="wall door, dials A to D and the symbol: 3, 1, 4, 2, bun")
clip("codefloor_s21", 1, (250, 50), box=ALL, caption="floor door, dials A to D and the symbol: 2, 1, 2, 1, cross")
clip("codehut_s21", 1, (250, 50), box=ALL, caption="hut door, dials A to D and the symbol: 4, 2, 1, 4, dots")

# The tiny monkeys: the stage's own hides two levels inside the room of the statue, the others in nooks.
tiny_monkey("tinymonkeyallscene_3copy_3490")
clip("tinycorner21_s21", 1, (960, 540), [place("tinymonkey", "tinymonkeyallscene_3copy_3490", (880, 60))])
clip("tinyshelf21_s21", 1, (960, 540), [place("corner", "tinycorner21_s21")])
clip("tinynook21_s21", 1, (960, 540), [place("tinymonkey1", "tinymonkeyallscene_2copy12_2042", (250, 20)),
                                       place("tinymonkey2", "tinymonkeyallscene_2copy12_2042", (20, 470))])

rooms("scene21holder_s21", 3, [
    in_room(1, place("nook", "tinynook21_s21")),
    in_room(3, place("shelf", "tinyshelf21_s21")),
    # Room 1 (frame 2): the knight, the sword, the dials and the wall door.
    in_room(1, [place("codewell", "codewell_s21", (20, 100)),
                place("knight", "knightallstand_3491", (30, 170)),
                place("sword", "knightswordpickup_3474", (320, 450)),
                place("walldial", "walldial_3476", (330, 60)),
                place("dial1", "dials01_3418", (470, 75)),
                place("dial2", "dials02_3421", (560, 75)),
                place("dial3", "dials03_3422", (650, 75)),
                place("dial4", "dials04_3423", (740, 75)),
                place("codewall", "codewall_s21", (330, 200)),
                place("doorwall", "doorwall_3451", (600, 200)),
                place("arrow1", "arrowdirection1copy16_3449", (860, 200), caption="to the hut")]),
    # Room 2 (frame 3): the floor door, the hut and the door that takes the key.
    in_room(2, [place("floordoor", "floordoor_3454", (120, 400)),
                place("codefloor", "codefloor_s21", (120, 330)),
                place("hutdoor", "hutdoor_3479", (400, 120)),
                place("codehut", "codehut_s21", (360, 60)),
                place("keydoor", "doorgcopy5_3424", (640, 100)),
                place("arrow2", "arrowdirection2copy14_3043", (20, 170), caption="to the knight")]),
    # Room 3 (frame 4): the statue and the gaff.
    in_room(3, [place("statue", "statueall_3481", (330, 60)),
                place("gaff", "gaffpickup_3515", (150, 440)),
                place("arrow3", "arrowdirection1copy16_3449", (20, 170), caption="to the hut")]),
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 450, 460), (1, 880, 20), (2, 880, 20), (2, 300, 20),
                                                  (2, 560, 470), (3, 250, 20), (3, 700, 470)]),
])

container("scene21_3415", 4, holder="scene21holder_s21", room_of={1: 1, 2: 1, 3: 2, 4: 3},
          inventory="inventorycopy21_3536")
