import sys; sys.path.insert(0, str(__import__('pathlib').Path(__file__).parent))
from lib import *
s = Stage()
R = lambda room, x, y, w, h: [(room - 1) * W + x, y, w, h]

icons = [("objectleaves", "objectleaves_1748"), ("objectsmallfork", "objectsmallfork_1739"),
         ("objectwindwane", "objectwindwane_1743"), ("objectbroom", "objectbroom_1744")]
s.add("objectleaves_1748", icon(16))
for _, c in icons[1:]: s.add(c, icon())
s.add("objectminimonkeycopy5_1749", counter())
s.add("objects07", objects(icons, "objectminimonkeycopy5_1749"))
s.add("inventorycopy6_1735", inventory("objects07"))
s.add("tinymonkeyallscene3copy2_1732", tinymonkey())

s.add("lefpickup2__1706", pickup(2, 40, 40))
s.add("smallforkpixkup_1695", pickup(7))
s.add("broompickup_1680", pickup(7))
s.add("treedudeall_1686", cls(35, (200, 300), shape=box(200, 300), children=[
    hit(rect=box(200, 300)), place("smallfork", "smallforkpixkup_1695", 35, [70, 220, 60, 60], 10)]))
s.add("cauldronall_1709", cls(36, (150, 150), shape=box(150, 150), labels={"forkin": 14}, children=[hit(rect=box(150, 150))]))
s.add("leverplacecopy_1682", cls(27, (100, 100), shape=box(100, 100), labels={"on": 11}, children=[
    hit(frames=(1, 1), rect=box(100, 100)), hit(frames=(11, 11), rect=box(100, 100)), hit(frames=(19, 19), rect=box(100, 100))]))
s.add("treedoor_1678", cls(39, (150, 300), shape=box(150, 300), labels={"unlock": 15}, children=[
    hit(rect=box(150, 300)), place("broom", "broompickup_1680", 39, [45, 200, 60, 60], 10)]))
s.add("buttg_1702", cls(6, (20, 20)))
for c, n in (("symbolsquare1_1703", 8), ("symbolsquare2_1701", 8), ("symbolsquare3_1708", 9), ("symbolsquare4_1707", 8)):
    s.add(c, cls(n, (70, 70), shape=box(70, 70), children=[
        hit(frames=(1, 8), rect=box(70, 70)), place("buttg", "buttg_1702", (1, n), [0, 0, 20, 20], 5)]))
s.add("witchdoor_1725", cls(21, (200, 320), shape=box(200, 320), labels={"unlock": 12}, children=[
    hit(rect=box(200, 320)), place("direction2", "arrowdirection3_1582", 21, [60, 120, 80, 80], 10)]))
s.add("witchallstandshow_1720", cls(18, (40, 40)))
s.add("witchallscene_1711", cls(3, (200, 320), shape=box(200, 320), children=[
    hit(rect=box(200, 320)), place(None, "witchallstandshow_1720", 2, [0, 0, 40, 40], 5)]))
for c in ("circle1_1769", "circle2_1771", "circle3_1773"): s.add(c, cls(8, (120, 120), shape=box(120, 120)))
for c in ("buttonallstarsa_1762", "buttonallstarsb_1766", "buttonallstarsc_1767"):
    s.add(c, cls(4, (80, 60), shape=box(80, 60), children=[hit(frames=(1, 4), rect=box(80, 60))]))
s.add("buttonallspacebar_1764", cls(11, (200, 80), shape=box(200, 80), children=[hit(rect=box(200, 80))]))
s.add("puzzleall_1757", cls(1, (800, 460), shape=box(800, 460), children=[
    place("circle1", "circle1_1769", 1, [100, 80, 120, 120], 10),
    place("circle2", "circle2_1771", 1, [340, 80, 120, 120], 11),
    place("circle3", "circle3_1773", 1, [580, 80, 120, 120], 12),
    place("stara", "buttonallstarsa_1762", 1, [120, 220, 80, 60], 13),
    place("starb", "buttonallstarsb_1766", 1, [360, 220, 80, 60], 14),
    place("starc", "buttonallstarsc_1767", 1, [600, 220, 80, 60], 15),
    place("submit", "buttonallspacebar_1764", 1, [300, 330, 200, 80], 16),
    hit(rect=[700, 10, 80, 60], depth=20)]))

leaves = [R(1, 300 + 80 * i, 10, 40, 40) for i in range(5)] + [R(2, 40 + 60 * i, 440 if i % 2 else 400, 40, 40) for i in range(10)]
monkeys = [R(1, 20, 420, 50, 50), R(1, 700, 400, 50, 50), R(1, 880, 80, 50, 50), R(2, 20, 80, 50, 50),
           R(2, 700, 60, 50, 50), R(2, 880, 200, 50, 50), R(3, 20, 80, 50, 50), R(3, 600, 60, 50, 50),
           R(3, 880, 150, 50, 50), R(3, 100, 420, 50, 50)]
room = [
    place("treedude", "treedudeall_1686", 1, R(1, 40, 100, 200, 300), 10),
    place("cauldron", "cauldronall_1709", 1, R(1, 270, 230, 150, 150), 11),
    place("socket", "leverplacecopy_1682", 1, R(1, 450, 100, 100, 100), 12),
    place("treedoor", "treedoor_1678", 1, R(1, 600, 60, 150, 300), 13),
    place("square1", "symbolsquare1_1703", 1, R(1, 300, 420, 70, 70), 14),
    place("square2", "symbolsquare2_1701", 1, R(1, 390, 420, 70, 70), 15),
    place("square3", "symbolsquare3_1708", 1, R(1, 480, 420, 70, 70), 16),
    place("square4", "symbolsquare4_1707", 1, R(1, 570, 420, 70, 70), 17),
    place("witchdoor", "witchdoor_1725", 1, R(2, 350, 60, 200, 320), 18),
    place("witch", "witchallscene_1711", 1, R(3, 350, 80, 200, 320), 19),
] + [place("leaf%d" % (i + 1), "lefpickup2__1706", 1, r, 30 + i) for i, r in enumerate(leaves)] \
  + [place("tinymonkey%d" % (i + 1), "tinymonkeyallscene3copy2_1732", 1, r, 60 + i) for i, r in enumerate(monkeys)]
s.add("roomholder07", cls(1, (3 * W, H), children=room))

s.add("scene07_1647", container(5, {"witchpuzzle": 5}, [
    place("scene1", "roomholder07", (2, 5), [0, 0, 3 * W, H], 10,
          keys=[[3, [-W, 0, 3 * W, H]], [4, [-2 * W, 0, 3 * W, H]], [5, [-W, 0, 3 * W, H]]]),
    place("direction2", "arrowdirection2_1495", 2, [870, 250, 80, 80], 50),
    place("direction1", "arrowdirection1_1644", 3, [10, 250, 80, 80], 50),
    place("direction3", "arrowdirection2_1495", 4, [10, 250, 80, 80], 50),
    place("puzzle", "puzzleall_1757", 5, [80, 40, 800, 460], 60),
    place("inventoryg", "inventorycopy6_1735", (2, 5), [0, 540, 960, 100], 80),
]))
s.write(sys.argv[1], {"GameRoot": {"children": [
    {"name": "scene", "class": "scene07_1647", "frame": "scene07", "depth": 100, "rect": [0, 0]}]}})
