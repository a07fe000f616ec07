import sys; sys.path.insert(0, str(__import__('pathlib').Path(__file__).parent))
from lib import *
s = Stage()
R = lambda room, x, y, w, h: [(room - 1) * W + x, y, w, h]

# Shared small looks of stages 5-8.
s.add("iconbutt05", cls(1, (20, 20)))
s.add("buttlook05", cls(1, (20, 20)))

# Inventory and icons.
icons = [("objectnailfile", "objectnailfile_1502"), ("objectkey", "objectkey_1507"),
         ("objectcoathanger", "objectcoathanger_1508"), ("objectteddy", "objectteddy_1510")]
for _, c in icons: s.add(c, icon())
s.add("objectminimonkeycopy3_1511", counter())
s.add("objects05", objects(icons, "objectminimonkeycopy3_1511"))
s.add("inventorycopy4_1498", inventory("objects05"))

# Tiny monkeys and their wave.
s.add("tinymonkeyallwavecopy7_1443", cls(51, (50, 50)))
s.add("tinymonkeyallscene2_1472", tinymonkey())

# Close-up view of the box's lock.
dial = lambda: cls(11, (120, 120), shape=box(120, 120),
                   children=[hit(frames=(1, 10), rect=box(120, 120)), place("butt", "buttlook05", (1, 11), [0, 0, 20, 20], 5)])
for d in ("buttonallstars_1524", "buttonallstars2_1526", "buttonallstars3_1527"): s.add(d, dial())
s.add("buttonallspacebar_1528", cls(11, (200, 80), shape=box(200, 80),
      children=[hit(rect=box(200, 80)), place("butt", "buttlook05", (1, 11), [0, 0, 20, 20], 5)]))
s.add("crossbutton05", cls(1, (60, 60), shape=box(60, 60)))
s.add("puzzleall_1519", cls(1, (800, 460), shape=box(800, 460), children=[
    place("dial1", "buttonallstars_1524", 1, [100, 120, 120, 120], 10),
    place("dial2", "buttonallstars2_1526", 1, [340, 120, 120, 120], 11),
    place("dial3", "buttonallstars3_1527", 1, [580, 120, 120, 120], 12),
    place("spacebar", "buttonallspacebar_1528", 1, [300, 320, 200, 80], 13),
    place("crossbutton", "crossbutton05", 1, [620, 10, 60, 60], 14),
    hit(rect=[700, 10, 80, 60], depth=15)]))

# Room objects and the pickups they hold.
s.add("Nailfile_1479", pickup(9))
s.add("keypickup_1462", pickup(9))
s.add("coatpiikcup_1428", pickup(6))
s.add("tedyypickup_1450", pickup(11))
s.add("box_1477", cls(18, (200, 150), shape=box(200, 150), children=[
    hit(rect=box(200, 150)), place("nailfile", "Nailfile_1479", 18, [70, 40, 60, 60], 10)]))
s.add("cabinetall_1459", cls(31, (200, 250), shape=box(200, 250), labels={"unlock": 10}, children=[
    hit(rect=box(200, 250)), place("key", "keypickup_1462", 31, [70, 90, 60, 60], 10)]))
s.add("doorall_1424", cls(26, (200, 380), shape=box(200, 380), labels={"unlock": 10}, children=[
    hit(rect=box(200, 380)), place("coathanger", "coatpiikcup_1428", 26, [70, 150, 60, 60], 10)]))
s.add("bad_1447", cls(42, (260, 200), shape=box(260, 200), labels={"get": 10}, children=[
    hit(rect=box(260, 200)), place("teddy", "tedyypickup_1450", 42, [100, 20, 60, 60], 10)]))
s.add("ballg_1465", cls(20, (80, 80), shape=box(80, 80), children=[
    hit(frames=(1, 1), rect=box(80, 80)), hit(frames=(14, 14), rect=box(80, 80))]))
s.add("kttlemove_1468", cls(14, (120, 100), shape=box(120, 100), children=[hit(rect=box(120, 100))]))
s.add("toddler_1480", cls(27, (180, 300), shape=box(180, 300), labels={}, children=[hit(rect=box(180, 300))]))

monkeys = [R(1, 20, 80, 50, 50), R(1, 300, 30, 50, 50), R(1, 880, 30, 50, 50), R(1, 420, 250, 50, 50),
           R(1, 20, 460, 50, 50), R(2, 20, 80, 50, 50), R(2, 350, 20, 50, 50), R(2, 620, 20, 50, 50),
           R(2, 880, 120, 50, 50), R(2, 20, 460, 50, 50)]
room = [
    place("cabinet", "cabinetall_1459", 1, R(1, 100, 120, 200, 250), 10),
    place("kettle", "kttlemove_1468", 1, R(1, 350, 400, 120, 100), 11),
    place("ball", "ballg_1465", 1, R(1, 520, 420, 80, 80), 12),
    place("toddler", "toddler_1480", 1, R(1, 520, 120, 180, 300), 13),
    place("box", "box_1477", 1, R(2, 120, 300, 200, 150), 14),
    place("door", "doorall_1424", 1, R(2, 380, 80, 200, 380), 15),
    place("bed", "bad_1447", 1, R(2, 620, 150, 260, 200), 16),
] + [place("tinymonkey%d" % (i + 1), "tinymonkeyallscene2_1472", 1, r, 30 + i) for i, r in enumerate(monkeys)]
s.add("roomholder05", cls(1, (2 * W, H), children=room))

s.add("arrowdirection2_1495", cls(1, (80, 80), shape=box(80, 80), children=[hit(rect=box(80, 80))]))
s.add("scene05_1421", container(4, {"puzzle": 4}, [
    place("scene1", "roomholder05", (2, 4), [0, 0, 2 * W, H], 10, keys=[[3, [-W, 0, 2 * W, H]]]),
    place("direction2", "arrowdirection2_1495", 2, [870, 250, 80, 80], 50),
    place("direction1", "arrowdirection1_1531", 3, [10, 250, 80, 80], 50),
    place("puzzle", "puzzleall_1519", 4, [80, 40, 800, 460], 60),
    place("inventoryg", "inventorycopy4_1498", (2, 4), [0, 540, 960, 100], 80),
]))
s.write(sys.argv[1], {"GameRoot": {"children": [
    {"name": "scene", "class": "scene05_1421", "frame": "scene05", "depth": 100, "rect": [0, 0]}]}})
