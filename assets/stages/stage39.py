"""Stage 39: the harvest farm. Three pegs fitted into the peg tree climb to the hut, whose door opens on
nine dials; inside, the wall box opens on six dials and holds the cotton ball. The fox trades it for the
key of the key door, behind which lies the hay; ten leaves buy the hat man's pitchfork, which takes the
hay for the turkey."""
from assetkit import *

stage(39)
sounds(footstepwood=0.6)


def leaves(frames):
    """The leaf count each frame of the leaf icon shows."""
    return {f: "%d lea%s" % (f - 1, "f" if f == 2 else "ves") for f in range(2, frames + 1)}


inventory("inventorycopy40_6599", objects("inventoryobjects39_s39", {
    "objectcottonball": icon("objectcottonball_6609", caption="cotton ball"),
    "objectkey": "objectcoffingkey_5973",
    "objectpeg01": icon("objectpegcopy_6603", caption="peg 1"),
    "objectpeg02": icon("objectpeg02_6608", caption="peg 2"),
    "objectpeg03": icon("objectpeg03_6613", caption="peg 3"),
    "objectleaf": icon("objectleafs_6612", 19, caption="leaves", states=leaves(19)),
    "objectfork": icon("objectpitchfork_6611", caption="pitchfork"),
    "objecthay": icon("objecthay_6617", caption="hay"),
}, counter("objectminimonkeycopy40_6614"), slot=narrow_slots))

arrows({"arrowdirectionthanks01_6510": "to the turkey", "arrowdirectionthanks02_6489": "to the hat man",
        "arrowdirectionthanks04_6511": "to the peg tree", "arrowdirectionthanks04_6560": "down to the hut door",
        "arrowdirectionthanks06_6461": "climb up to the hut door", "arrowdirectionthanks07_6548": "into the hut"})

pickups({"pegpickup_6538": "peg 1", "pegpickup2_6543": "peg 2", "pegpickup03_6545": "peg 3",
         "cottonballpickup_6486": "cotton ball", "forkpickup_6534": "pitchfork", "leafpickup_6464": "leaf"})

# Where the pegs lie: each inside a plain room object.
for symbol, caption, peg in [("basket_s39", "basket", "pegpickup_6538"), ("log_s39", "log", "pegpickup2_6543"),
                             ("haystack_s39", "haystack", "pegpickup03_6545")]:
    clip(symbol, 1, (140, 100), [place("peg", peg, (40, 25))], box=ALL, caption=caption)

# The peg tree takes a peg a click while it waits (frames 1 to 3); the third peg opens the climb.
clip("pegsontree_6458", 4, (220, 400), [hit(frames=(1, 3)),
                                        place("direction2", "arrowdirectionthanks06_6461", (75, 20), frames=4)],
     box=ALL, caption="peg tree", states={1: "none of three pegs", 2: "one of three pegs", 3: "two of three pegs", 4: "all three pegs"})

# The characters take their item on frame 1 only and wait there again when refused.
clip("foxbag_s39", 1, (80, 60), [place("key", "keypickup5copy_6505", (10, 5))])
clip("foxallscene_6491", 3, (200, 160), [hit(), place("bag", "foxbag_s39", (110, 90), frames=3)],
     box=ALL, caption="fox", states={1: "shivering", 3: "warm"})
clip("hatdudeallshow_6529", 33, (180, 300))
clip("hatdudeallscene_6520", 27, (180, 300), [place(None, "hatdudeallshow_6529", (0, 0, 180, 300), frames=2), hit(),
                                              place("fork", "forkpickup_6534", (60, 230), frames=27)],
     box=ALL, caption="hat man", states={1: "wants ten leaves", 27: "paid", 2: "says no"})
clip("turkeyscene_6550", 3, (200, 240), [hit()], box=ALL, caption="turkey", states={1: "hungry", 3: "fed"})

# The key door holds the hay pile, which the pitchfork empties into the hay icon.
clip("move_6515", 44, (160, 120), [hit()], labels={"gethay": 14}, box=ALL, caption="hay pile",
     states={1: "piled", 44: "forked", (2, 12): "too heavy"})
clip("doorgcopy_6512", 23, (220, 320), [hit(), place("haypile", "move_6515", (30, 170), frames=23)],
     labels={"unlock": 10}, box=ALL, caption="key door", states={1: "locked", 23: "open", (2, 8): "won't open"})

# The view openers: clickable while closed only, so an open one never opens its view again.
clip("hutdoor_6546", 13, (240, 320), [hit(), place("direction2", "arrowdirectionthanks07_6548", (85, 110), frames=13)],
     box=ALL, caption="hut door", states={1: "locked", 13: "open"})
clip("wallbox_6467", 15, (240, 220), [hit(), place("cottonball", "cottonballpickup_6486", (90, 85), frames=15)],
     box=ALL, caption="wall box", states={1: "locked", 15: "open"})

clip("hutclue_s39", 1, (260, 90), box=ALL, caption="hut door dials: 9 7 8 2 5 3 7 7 6")
clip("boxclue_s39", 1, (260, 90), box=ALL, caption="wall box dials: 7 4 3 5 2 6")
clip("snowfall_s39", 40, (960, 540))

# The two dial views.
clip("turkeypress_s39", 6, (20, 20))
clip("checklook_s39", 1, (40, 40))


def dials(symbols, positions, press, at, step):
    for symbol in symbols:
        kids = [hit(frames=(1, positions))]
        if press:
            kids.insert(0, place("button", press, (0, 0, 20, 20), frames=(1, positions)))
        clip(symbol, positions, (80, 80), kids, box=ALL, caption="dial",
             states={f: str(f) for f in range(1, positions + 1)})
    return [place("dial%d" % (k + 1), symbol, (at[0] + step * k, at[1])) for k, symbol in enumerate(symbols)]


for symbol in ["squaregreenspace_6629", "squarecratespaceturkey_6652"]:
    clip(symbol, 8, (160, 70), [place("button", "checklook_s39", (0, 0, 40, 40), frames=(1, 8)), hit()], box=ALL,
         caption="check", states={2: "pressed", (3, 8): "wrong code"})
clip("puzzleontree_6624", 1, (960, 540), [
    dials(["turkeybuttonall01_6632", "turkeybuttonall02_6643", "turkeybuttonall03_6644", "turkeybuttonall04_6645",
           "turkeybuttonall05_6646", "turkeybuttonall06_6647", "turkeybuttonall07_6648", "turkeybuttonall08_6649",
           "turkeybuttonall09_6650"], 9, None, (30, 180), 100),
    place("check", "squaregreenspace_6629", (400, 380)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="hut door lock")
clip("puzzleTurkeyinside_6651", 1, (960, 540), [
    dials(["squareturkey1_6654", "squareturkey2_6656", "squareturkey3_6657", "squareturkey4_6658",
           "squareturkey5_6659", "squareturkey6_6660"], 7, "turkeypress_s39", (130, 180), 120),
    place("check", "squarecratespaceturkey_6652", (400, 380)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="wall box lock")

tiny_monkey("tinymonkeyallscene10_6593")
tiny_monkey("tinymonkeyallscene8copy12_6561", wave="tinymonkeyalljump_975")
MONKEY = "tinymonkeyallscene2copy4_1996"


def leaf(k, room, xy):
    return in_room(room, place("leaf%d" % k, "leafpickup_6464", xy))


rooms("scene39holder_s39", 5, [
    # thanks01 (frame 2): the turkey, a basket with peg 1 and three leaves.
    in_room(1, [place("turkey", "turkeyscene_6550", (560, 150)),
                place("basket", "basket_s39", (100, 360)),
                place("arrow1to2", "arrowdirectionthanks02_6489", (880, 220))]),
    leaf(1, 1, (300, 100)), leaf(2, 1, (380, 300)), leaf(3, 1, (300, 460)),
    # thanks02: the hat man, the fox, a log with peg 2 and three leaves.
    in_room(2, [place("hatman", "hatdudeallscene_6520", (120, 120)),
                place("fox", "foxallscene_6491", (420, 240)),
                place("log", "log_s39", (620, 420)),
                place("arrow2to1", "arrowdirectionthanks01_6510", (10, 220)),
                place("arrow2to3", "arrowdirectionthanks04_6511", (880, 220))]),
    leaf(4, 2, (400, 100)), leaf(5, 2, (700, 120)), leaf(6, 2, (330, 460)),
    # thanks03: the peg tree up to the hut, the key door over the hay pile, a haystack with peg 3, the
    # clue to the hut's dials and four leaves.
    in_room(3, [place("hutclue", "hutclue_s39", (20, 70)),
                place("haystack", "haystack_s39", (60, 400)),
                place("pegtree", "pegsontree_6458", (320, 60)),
                place("keydoor", "doorgcopy_6512", (600, 100)),
                place("arrow3to2", "arrowdirectionthanks02_6489", (10, 220))]),
    leaf(7, 3, (220, 200)), leaf(8, 3, (240, 330)), leaf(9, 3, (560, 460)), leaf(10, 3, (880, 100)),
    # thanks04, up in the tree: the hut door.
    in_room(4, [place("treedoor", "hutdoor_6546", (360, 100)),
                place("arrow4to3", "arrowdirectionthanks04_6511", (10, 220))]),
    # thanks05, in the hut: the wall box and the clue to its dials.
    in_room(5, [place("wallbox", "wallbox_6467", (300, 120)),
                place("boxclue", "boxclue_s39", (600, 120)),
                place("arrow5to4", "arrowdirectionthanks04_6560", (10, 220))]),
    in_room(1, [place("tinymonkey1", "tinymonkeyallscene10_6593", (880, 20)),
                place("tinymonkey2", "tinymonkeyallscene8copy12_6561", (20, 470))]),
    [in_room(r, place("tinymonkey%d" % (k + 3), MONKEY, xy)) for k, (r, xy) in enumerate(
        [(2, (880, 20)), (2, (20, 470)), (3, (880, 20)), (3, (300, 20)), (4, (880, 20)), (4, (600, 470)),
         (5, (880, 20)), (5, (200, 470))])],
])

VIEWS = {"thanks04puzzle": 7, "thanks05puzzle": 8}
container("scene39_6455", 8, holder="scene39holder_s39",
          room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 5, 7: 4, 8: 5},
          labels=dict({"thanks%02d" % k: k + 1 for k in range(1, 6)}, **VIEWS),
          inventory="inventorycopy40_6599", children=[
              place("puzzle", "puzzleontree_6624", (0, 0), frames=VIEWS["thanks04puzzle"]),
              place("puzzle", "puzzleTurkeyinside_6651", (0, 0), frames=VIEWS["thanks05puzzle"])],
          over=[place("snowfall", "snowfall_s39", (0, 0), frames=(1, 8))])
