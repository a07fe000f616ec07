"""Stage 40: the seaside and the lighthouse. The oar digs the key out of the sand hole, the key and a push
put the boat afloat to the island; the mussel feeds the seagull; twenty shells buy the kid's chest key,
which opens the chest on the light bulb. Five circles open the lighthouse door, four peace dials the wall
door with the telescope, the telescope sends the lighthouse man up, and the bulb lights the lamp."""
from assetkit import *

stage(40)
sounds(waterdripfadeout=1.0, watersplashsoft=0.8, seagull=1.0, footstepwood=0.6, footstepsoftwav=0.5)


def shells(frames):
    """The shell count each frame of the pebbles icon shows (twenty are needed, twenty-two lie about)."""
    return {f: "%d shell%s" % (f - 1, "" if f == 2 else "s") for f in range(2, frames + 1)}


inventory("inventorycopy41_6797", objects("inventoryobjects40_s40", {
    "objectoar": icon("objectoar_6799", caption="oar"),
    "objectmussel": icon("objectmussel_425", caption="mussel"),
    "objectpebbles": icon("objectpebbles_432", 23, caption="shells", states=shells(23)),
    "objectchestkey": icon("objectchestkey_428", caption="chest key"),
    "objectkey": "objectcoffingkey_5973",
    "objecttelescope": icon("objecttelescope_419", caption="telescope"),
    "objectlightbulb": icon("objectlightbulb2_6805", caption="light bulb"),
}, counter("objectminimonkeycopy41_437"), slot=narrow_slots))

arrows({"arrowdirectionlight01_6715": "to the boat", "arrowdirectionlight02c_6718": "to the kid",
        "arrowdirectionlight03_6717": "to the lighthouse door",
        "arrowdirectionlight04f_6731": "down to the lighthouse man",
        "arrowdirectionlight05_6730": "to the wall door", "arrowdirectionlight02b_6703": "row across to the kid",
        "arrowdirectionlight03b_6721": "into the lighthouse",
        "arrowdirectionlight06_6732": "up the stairs to the lamp"})

pickups({"oarpickup_6692": "oar", "musselpickup_6750": "mussel", "keygpickup_6747": "chest key",
         "lightbulbpickup_6725": "light bulb", "telescopepickup_6729": "telescope", "shellpickup_6669": "shell",
         "shellpickup2_6688": "shell"})

NESTED_SHELL = "shellpickup2_6688"


# Targets: each takes its item on frame 1 only.
clip("sandhole_6707", 45, (220, 140), [hit(), place("key", "keypickup2copy_5950", (20, 70), frames=45),
                                       place("shell1", NESTED_SHELL, (90, 70), frames=45),
                                       place("shell2", NESTED_SHELL, (150, 70), frames=45)],
     labels={"unlock": 10}, box=ALL, caption="sand hole",
     states={1: "filled", 45: "dug out", (2, 8): "nothing happens"})
clip("chesrscene_6722", 21, (200, 140), [hit(), place("lightbulb", "lightbulbpickup_6725", (70, 60), frames=21)],
     labels={"unlock": 10}, box=ALL, caption="chest", states={1: "locked", 21: "open", (2, 8): "won't open"})
# The boat: unlocked on frame 19, a further click pushes it into the water, and afloat it shows its way
# across. Its hit area ends on the unlocked frame, so the boat afloat takes no more clicks.
clip("boatall2water_6706", 15, (300, 200))
clip("boatallscene_6694", 21, (300, 200), [hit(frames=(1, 19)),
                                           place(None, "boatall2water_6706", (0, 0, 300, 200), frames=20),
                                           place("direction2", "arrowdirectionlight02b_6703", (115, 50), frames=21)],
     labels={"unlock": 10, "stop": 21}, box=ALL, caption="boat",
     states={1: "locked", 19: "unlocked", 20: "pushed", 21: "afloat"})
clip("lightg_6733", 13, (200, 240), [hit()], labels={"unlock": 13}, box=ALL, caption="lamp",
     states={1: "dark", 13: "lit", (2, 9): "nothing happens"})

# The characters: the seagull refuses with its scream; the kid and the lighthouse man wait again.
clip("seagullallscream_6791", 28, (180, 160))
clip("seagullscsne_6783", 56, (180, 160), [place(None, "seagullallscream_6791", (0, 0, 180, 160), frames=2), hit(),
                                           place("shell1", NESTED_SHELL, (10, 60), frames=56),
                                           place("shell2", NESTED_SHELL, (70, 60), frames=56),
                                           place("shell3", NESTED_SHELL, (130, 60), frames=56)],
     box=ALL, caption="seagull", states={1: "hungry", 56: "fed", 2: "says no"})
clip("kidallscene_6736", 44, (140, 240), [hit(), place("chestkey", "keygpickup_6747", (40, 170), frames=44)],
     box=ALL, caption="kid", states={1: "wants twenty shells", 44: "paid"})
# The lighthouse man stands in front of the stairs; sent off, he steps aside.
clip("lighthousedudeshow_6671", 29, (160, 300), [hit()], box=(1, 28), shapes=[(29, (0, 0, 30, 300))],
     caption="lighthouse man", states={1: "wants a telescope", 29: "gone looking"})

# The two doors open only from their views; clickable while closed only.
clip("lightdoor_6719", 23, (200, 320),
     [hit(), place("direction2", "arrowdirectionlight03b_6721", (65, 110), frames=23)],
     labels={"unlock": 10}, box=ALL, caption="lighthouse door", states={1: "locked", 23: "open"})
clip("walldoorcopy3_6727", 18, (220, 300), [hit(), place("telescope", "telescopepickup_6729", (80, 200), frames=18)],
     labels={"unlock": 10}, box=ALL, caption="wall door", states={1: "locked", 18: "open"})

clip("circleclue_s40", 1, (300, 80), box=ALL, caption="door circles 1 to 4: 2 4 2 4")
clip("peaceclue_s40", 1, (300, 80), box=ALL, caption="peace dials: 3 2 4 2")

# The two lock views: the circle view closes on a press of its cross, the peace view on a release.
CIRCLES = ["circleturn01_6819", "circleturn02_6824", "circleturn03_6825", "circleturn04_6826", "circleturn05_6827"]
PEACE = ["peaceturn01_6833", "peaceturn02_6834", "peaceturn03_6831", "peaceturn04_6835"]
for name, symbols in [("circle", CIRCLES), ("peace dial", PEACE)]:
    for k, symbol in enumerate(symbols, 1):
        clip(symbol, 4, (110, 110), [hit(frames=(1, 4))], box=ALL, caption="%s %d" % (name, k),
             states={f: str(f) for f in range(1, 5)})
for symbol in ["squaredoor_6816", "squaredoorwall2_6829"]:
    clip(symbol, 8, (160, 70), [hit()], box=ALL, caption="check", states={2: "pressed", (3, 8): "wrong code"})
clip("puzzleondoor_6811", 1, (960, 540), [
    [place("circle%d" % k, symbol, (60 + 170 * (k - 1), 170)) for k, symbol in enumerate(CIRCLES, 1)],
    place("check", "squaredoor_6816", (400, 380)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="lighthouse door lock")
clip("puzzleondoor2_6828", 1, (960, 540), [
    [place("peace%d" % k, symbol, (140 + 190 * (k - 1), 170)) for k, symbol in enumerate(PEACE, 1)],
    place("check", "squaredoorwall2_6829", (400, 380)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="wall door lock")

tiny_monkey("tinymonkeyallscene2copy16_6768", wave="tinymonkeyallwavecopy7_1443")
MONKEY = "tinymonkeyallscene2copy4_1996"


def shells_in(room, first, spots):
    return [in_room(room, place("shell%d" % (first + k), "shellpickup_6669", xy)) for k, xy in enumerate(spots)]


rooms("scene40holder_s40", 6, [
    # light01 (frame 2), the beach: the sand hole, the boat, the oar, the mussel and five shells.
    in_room(1, [place("sandhole", "sandhole_6707", (100, 320)),
                place("boat", "boatallscene_6694", (480, 120)),
                place("oar", "oarpickup_6692", (400, 460)),
                place("mussel", "musselpickup_6750", (520, 460))]),
    shells_in(1, 1, [(100, 120), (250, 180), (380, 80), (640, 380), (700, 460)]),
    # light02, the island shore: the seagull, the kid and five shells, the clue to the door's circles.
    in_room(2, [place("circleclue", "circleclue_s40", (300, 30)),
                place("seagull", "seagullscsne_6783", (100, 120)),
                place("kid", "kidallscene_6736", (440, 200)),
                place("arrow2to1", "arrowdirectionlight01_6715", (10, 380)),
                place("arrow2to3", "arrowdirectionlight03_6717", (880, 220))]),
    shells_in(2, 6, [(320, 200), (650, 160), (620, 300), (300, 460), (200, 400)]),
    # light03, below the lighthouse: its door, the chest, three shells and the clue to the peace dials.
    # Nothing lies under the circle view's cross, which closes on a press.
    in_room(3, [place("peaceclue", "peaceclue_s40", (600, 120)),
                place("lightdoor", "lightdoor_6719", (380, 110)),
                place("chest", "chesrscene_6722", (100, 330)),
                place("arrow3to2", "arrowdirectionlight02c_6718", (10, 120)),
                place("arrow3to5", "arrowdirectionlight05_6730", (880, 220))]),
    shells_in(3, 11, [(200, 120), (640, 260), (640, 360)]),
    # light04, in the lighthouse: the lighthouse man in front of the stairs up to the lamp.
    in_room(4, [place("stairs", "arrowdirectionlight06_6732", (425, 200)),
                place("man", "lighthousedudeshow_6671", (380, 120)),
                place("arrow4to3", "arrowdirectionlight03_6717", (10, 220))]),
    # light05, behind the lighthouse: the wall door over the telescope and four shells, two more than
    # the kid needs.
    in_room(5, [place("walldoor", "walldoorcopy3_6727", (360, 100)),
                place("arrow5to3", "arrowdirectionlight03_6717", (10, 220))]),
    shells_in(5, 14, [(150, 420), (650, 300), (150, 100), (650, 100)]),
    # light06, at the top: the lamp.
    in_room(6, [place("lamp", "lightg_6733", (380, 120)),
                place("arrow6to4", "arrowdirectionlight04f_6731", (10, 220))]),
    in_room(1, place("tinymonkey1", "tinymonkeyallscene2copy16_6768", (880, 20))),
    [in_room(r, place("tinymonkey%d" % (k + 2), MONKEY, xy)) for k, (r, xy) in enumerate(
        [(1, (20, 470)), (2, (880, 20)), (2, (20, 470)), (3, (20, 470)), (3, (300, 20)), (4, (880, 20)),
         (5, (880, 20)), (5, (600, 470)), (6, (880, 20))])],
])

VIEWS = {"light03puzzle": 8, "light05puzzle": 9}
container("scene40_6664", 9, holder="scene40holder_s40",
          room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 5, 7: 6, 8: 3, 9: 5},
          labels=dict({"light%02d" % k: k + 1 for k in range(1, 7)}, **VIEWS),
          inventory="inventorycopy41_6797", children=[
              place("puzzle", "puzzleondoor_6811", (0, 0), frames=VIEWS["light03puzzle"]),
              place("puzzle", "puzzleondoor2_6828", (0, 0), frames=VIEWS["light05puzzle"])])
