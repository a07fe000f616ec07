import sys; sys.path.insert(0, str(__import__('pathlib').Path(__file__).parent))
from lib import *
s = Stage()
R = lambda room, x, y, w, h: [(room - 1) * W + x, y, w, h]

icons = [("objectkey", "objectkey_1507"), ("objectlever", "objectlever_1632"), ("objectapples", "objectapples_1634"),
         ("objectboard", "objectboard_1625"), ("objectcrown", "objectcrown_1631")]
for _, c in icons:
    if c == "objectapples_1634": s.add(c, icon(14))
    elif c != "objectkey_1507": s.add(c, icon())
s.add("objectminimonkeycopy4_1635", counter())
s.add("objects06", objects(icons, "objectminimonkeycopy4_1635"))
s.add("inventorycopy5_1621", inventory("objects06"))

s.add("leverpickup_1560", pickup(7))
s.add("crownpicku_1606", pickup(7))
s.add("boardpickup_1578", pickup(2))
s.add("applepickup_1562", pickup(2, 40, 40))
s.add("keyspot06", cls(1, (80, 80), children=[place("key", "keypickup_1462", 1, [10, 10, 60, 60], 1)]))
s.add("bushall_1537", cls(15, (150, 150), shape=box(150, 150), children=[hit(rect=box(150, 150))]))
s.add("hilldoorall_1558", cls(36, (200, 300), shape=box(200, 300), labels={"unlock": 13}, children=[
    hit(rect=box(200, 300)), place("lever", "leverpickup_1560", 36, [70, 120, 60, 60], 10)]))
s.add("floordoor_1604", cls(20, (200, 120), shape=box(200, 120), children=[
    place("crown", "crownpicku_1606", 18, [70, 30, 60, 60], 10)]))
s.add("leverplace_1599", cls(20, (120, 120), shape=box(120, 120), labels={"on": 11}, children=[
    hit(frames=(1, 1), rect=box(120, 120)), hit(frames=(11, 11), rect=box(120, 120)), hit(frames=(16, 16), rect=box(120, 120))]))
for t, n in (("square_1586", 7), ("square2_1588", 6), ("square3_1589", 6), ("square4_1590", 7)):
    s.add(t, cls(n, (80, 80), shape=box(80, 80), children=[hit(frames=(1, 5), rect=box(80, 80))]))
s.add("tileboard06", cls(1, (400, 90), children=[
    place("tile%d" % (i + 1), t, 1, [10 + 100 * i, 5, 80, 80], 1 + i)
    for i, t in enumerate(("square_1586", "square2_1588", "square3_1589", "square4_1590"))]))
s.add("ponyallscene_1564", cls(110, (250, 300), shape=box(250, 300), children=[
    hit(rect=box(250, 300)), place("board", "boardpickup_1578", 110, [90, 200, 60, 60], 10)]))
s.add("arrowdirection3_1582", cls(1, (80, 80), shape=box(80, 80), children=[hit(rect=box(80, 80))]))
s.add("arrowtocastle_1581", cls(2, (200, 150), shape=box(200, 150), children=[
    hit(rect=box(200, 150)), place("direction2", "arrowdirection3_1582", 2, [60, 35, 80, 80], 10)]))
s.add("leverplay_1615", cls(8, (80, 80), shape=box(80, 80), children=[
    hit(frames=(1, 1), rect=box(80, 80)), hit(frames=(5, 5), rect=box(80, 80))]))
s.add("castleopen_1614", cls(12, (300, 300), shape=box(300, 300), children=[
    place("lever", "leverplay_1615", (1, 12), [20, 200, 80, 80], 10)]))
s.add("princesall_1591", cls(3, (150, 300), shape=box(150, 300), children=[hit(rect=box(150, 300))]))

apples = [R(2, 40 + 60 * i, 440 if i % 2 else 380, 40, 40) for i in range(12)]
monkeys = [R(1, 20, 80, 50, 50), R(1, 800, 20, 50, 50), R(1, 700, 260, 50, 50), R(2, 20, 80, 50, 50),
           R(2, 600, 20, 50, 50), R(2, 880, 100, 50, 50), R(3, 20, 80, 50, 50), R(3, 700, 20, 50, 50),
           R(3, 880, 150, 50, 50), R(3, 650, 250, 50, 50)]
room = [
    place("hilldoor", "hilldoorall_1558", 1, R(1, 60, 100, 200, 300), 10),
    place("socket", "leverplace_1599", 1, R(1, 300, 150, 120, 120), 11),
    place("floordoor44", "floordoor_1604", 1, R(1, 460, 280, 200, 120), 12),
    place("bush", "bushall_1537", 1, R(1, 520, 80, 150, 150), 13),
    place("keyspot", "keyspot06", 1, R(1, 680, 420, 80, 80), 14),
    place("tiles", "tileboard06", 1, R(1, 60, 430, 400, 90), 15),
    place("pony", "ponyallscene_1564", 1, R(2, 300, 60, 250, 300), 16),
    place("path", "arrowtocastle_1581", 1, R(2, 620, 150, 200, 150), 17),
    place("castle", "castleopen_1614", 1, R(3, 350, 40, 300, 300), 18),
    place("princess", "princesall_1591", 1, R(3, 120, 150, 150, 300), 19),
] + [place("apple%d" % (i + 1), "applepickup_1562", 1, r, 30 + i) for i, r in enumerate(apples)] \
  + [place("tinymonkey%d" % (i + 1), "tinymonkeyallscene2_1472", 1, r, 50 + i) for i, r in enumerate(monkeys)]
s.add("roomholder06", cls(1, (3 * W, H), children=room))

s.add("arrowdirection1_1644", cls(1, (80, 80), shape=box(80, 80), children=[hit(rect=box(80, 80))]))
s.add("scene06_1534", container(4, None, [
    place("scene1", "roomholder06", (2, 4), [0, 0, 3 * W, H], 10, keys=[[3, [-W, 0, 3 * W, H]], [4, [-2 * W, 0, 3 * W, H]]]),
    place("direction2", "arrowdirection2_1495", 2, [870, 250, 80, 80], 50),
    place("direction1", "arrowdirection1_1644", (3, 4), [10, 250, 80, 80], 50),
    place("inventoryg", "inventorycopy5_1621", (2, 4), [0, 540, 960, 100], 80),
]))
s.write(sys.argv[1], {"GameRoot": {"children": [
    {"name": "scene", "class": "scene06_1534", "frame": "scene06", "depth": 100, "rect": [0, 0]}]}})
