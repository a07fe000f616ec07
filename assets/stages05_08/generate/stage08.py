import sys; sys.path.insert(0, str(__import__('pathlib').Path(__file__).parent))
from lib import *
s = Stage()
R = lambda room, x, y, w, h: [(room - 1) * W + x, y, w, h]

# Inventory: the key icon is stage 5's.
icons = [("objecthelmet", "objecthelmet_1893"), ("objecttyreiron", "objecttyreiron_1895"),
         ("objectkey", "objectkey_1507"), ("objectshell", "objectshell_1892")]
for _, c in icons:
    if c != "objectkey_1507": s.add(c, icon())
s.add("objectminimonkeycopy7_1896", counter())
s.add("objects08", objects(icons, "objectminimonkeycopy7_1896"))
s.add("backbutt08", cls(1, (20, 20)))
s.add("inventorycopy7_1883", inventory("objects08", [place("backbutt2", "backbutt08", (1, 3), [900, 10, 20, 20], 5)]))

# Pickups, each with its pick run to frame 7.
for c in ("helmetpickup_1869", "tryeironpickup_1836", "keyp_icku_1868", "shellpcikup_1802"): s.add(c, pickup(7))

# The chimney lock and the sand lever that tests it.
for c, n in (("chimneyall1_1804", 5), ("chimneyall2_1806", 5), ("chimneyall3_1807", 5),
             ("chimneyall4_1857", 6), ("chimneyall5_1858", 5), ("chimneyall6_1859", 5)):
    s.add(c, cls(n, (70, 70), shape=box(70, 70), children=[hit(frames=(1, 5), rect=box(70, 70))]))
# Pressed on frame 1, and again on frame 3 where it stops after opening the door.
s.add("levesand_1860", cls(6, (80, 140), shape=box(80, 140), children=[
    hit(frames=(1, 1), rect=box(80, 140)), hit(frames=(3, 3), rect=box(80, 140))]))
s.add("arrowsanddoor08", cls(1, (80, 80), shape=box(80, 80), children=[hit(rect=box(80, 80))]))
s.add("sanddoor_1852", cls(33, (180, 300), shape=box(180, 300), labels={"unlock": 11}, children=[
    hit(rect=box(180, 300)), place("direction2", "arrowsanddoor08", 33, [50, 110, 80, 80], 10)]))
# Rolled aside on its last frame, the rock uncovers what lay under it.
s.add("rockmove_1808", cls(15, (150, 120), shape=box(150, 120), shapes=[{"frame": 15, "rect": [0, 0, 40, 120]}],
      children=[hit(rect=box(150, 120))]))

# The pig and its jump into the truck.
s.add("pigalljumpintruck_1826", cls(52, (150, 200), shape=box(150, 200)))
s.add("pigallscene_1811", cls(3, (150, 200), shape=box(150, 200), shapes=[none(3)], children=[
    hit(rect=box(150, 200)), place(None, "pigalljumpintruck_1826", 3, box(150, 200), 5)]))

# The truck: the pig riding in it, the tyre iron on its back, the tank that shoots the wall.
s.add("pigallintruckshow_1843", cls(25, (40, 40), shape=box(40, 40)))
s.add("pigintruckhead08", cls(1, (120, 120), children=[place(None, "pigallintruckshow_1843", 1, [80, 0, 40, 40], 1)]))
s.add("pigintruck_1840", cls(2, (120, 120), shape=box(120, 120), children=[
    hit(rect=box(120, 120)), place(None, "pigintruckhead08", 2, box(120, 120), 5)]))
s.add("barrel08", cls(1, (60, 20), shape=box(60, 20)))
s.add("truckall2shoot_1845", cls(41, (200, 100), shape=box(200, 100), children=[
    place("barrel", "barrel08", (1, 41), [140, 40, 60, 20], 1)]))
s.add("truckscene_1830", cls(252, (450, 300), shape=box(450, 300), children=[
    place("pigintruck", "pigintruck_1840", (115, 252), [20, 20, 120, 120], 10),
    place("tank", "truckall2shoot_1845", (116, 252), [160, 10, 200, 100], 11),
    place("tyreiron", "tryeironpickup_1836", (115, 252), [300, 200, 60, 60], 12)]))
s.add("wallhole08", cls(2, (120, 180), shape=box(120, 180), shapes=[{"frame": 2, "rect": [20, 40, 80, 100]}]))

# The crate with the key, the keyhole with its circles, the back-wall door with the shell.
s.add("crateall_1865", cls(28, (200, 200), shape=box(200, 200), labels={"open": 11}, children=[
    hit(rect=box(200, 200)), place("key", "keyp_icku_1868", 28, [70, 70, 60, 60], 10)]))
s.add("wallkey_1862", cls(25, (100, 100), shape=box(100, 100), labels={"keyin": 14}, children=[
    hit(rect=box(100, 100)), hit("playnowbutton2", (14, 25), box(100, 100))]))
for c in ("circle_1871", "circle2_1873", "circle3_1874", "circle4_1875"):
    s.add(c, cls(5, (60, 60), shape=box(60, 60), children=[hit(frames=(1, 5), rect=box(60, 60))]))
s.add("backwlal_1782", cls(28, (220, 380), shape=box(220, 380), labels={"open": 11}, children=[
    hit(rect=box(220, 380)), place("shell", "shellpcikup_1802", 28, [80, 160, 60, 60], 10)]))

# Rooms: 1 the yard with the chimneys, 2 the truck, 3 the crate and the back wall, 4 behind the sand door.
monkeys = [R(1, 150, 420, 50, 50), R(1, 880, 30, 50, 50), R(1, 20, 60, 50, 50),
           R(2, 20, 80, 50, 50), R(2, 250, 470, 50, 50), R(2, 690, 470, 50, 50),
           R(3, 880, 30, 50, 50), R(3, 330, 480, 50, 50),
           R(4, 880, 30, 50, 50), R(4, 600, 400, 50, 50)]
chimneys = ["chimneyall1_1804", "chimneyall2_1806", "chimneyall3_1807", "chimneyall4_1857", "chimneyall5_1858",
            "chimneyall6_1859"]
circles = ["circle_1871", "circle2_1873", "circle3_1874", "circle4_1875"]
room = [place("chimneyall%d" % (i + 1), c, 1, R(1, 260 + 90 * i, 70, 70, 70), 10 + i) for i, c in enumerate(chimneys)] + [
    place("levesand", "levesand_1860", 1, R(1, 785, 90, 80, 140), 16),
    place("sanddoor", "sanddoor_1852", 1, R(1, 380, 200, 180, 300), 17),
    place("rock", "rockmove_1808", 1, R(1, 100, 380, 150, 120), 40),  # above the monkey it hides
    place("pig", "pigallscene_1811", 1, R(2, 100, 200, 150, 200), 18),
    place("truck", "truckscene_1830", 1, R(2, 350, 150, 450, 300), 19),
    place("wallhole", "wallhole08", 1, R(2, 820, 20, 120, 180), 20),
    place("crate", "crateall_1865", 1, R(3, 100, 250, 200, 200), 21),
    place("wallkey", "wallkey_1862", 1, R(3, 380, 80, 100, 100), 22),
] + [place("circle%d" % (i + 1), c, 1, R(3, 330 + 70 * i, 220, 60, 60), 23 + i) for i, c in enumerate(circles)] + [
    place("door", "backwlal_1782", 1, R(3, 620, 60, 220, 380), 27),
    place("helmet", "helmetpickup_1869", 1, R(4, 400, 300, 60, 60), 28),
] + [place("tinymonkey%d" % (i + 1), "tinymonkeyallscene2_1472", 1, r, 30 + i) for i, r in enumerate(monkeys)]
s.add("roomholder08", cls(1, (4 * W, H), children=room))

s.add("arrowdirection3copy2_1882", cls(1, (80, 80), shape=box(80, 80), children=[hit(rect=box(80, 80))]))
# The room holder has no instance name: no path reaches it, its objects drive one another as siblings.
s.add("scene08_1779", container(5, {}, [
    place(None, "roomholder08", (2, 5), [0, 0, 4 * W, H], 10,
          keys=[[3, [-W, 0, 4 * W, H]], [4, [-2 * W, 0, 4 * W, H]], [5, [-3 * W, 0, 4 * W, H]]]),
    place("direction2", "arrowdirection2_1495", 2, [870, 250, 80, 80], 50),
    place("direction1", "arrowdirection1_1644", (3, 3), [10, 250, 80, 80], 50),
    place("direction3", "arrowdirection3copy2_1882", 3, [870, 250, 80, 80], 51),
    place("direction4", "arrowdirection2_1495", 4, [10, 250, 80, 80], 52),
    place("direction5", "arrowdirection1_1644", 5, [10, 250, 80, 80], 53),
    place("inventoryg", "inventorycopy7_1883", (2, 5), [0, 540, 960, 100], 80),
]))
s.write(sys.argv[1], {"GameRoot": {"children": [
    {"name": "scene", "class": "scene08_1779", "frame": "scene08", "depth": 100, "rect": [0, 0]}]}})
