# Writes ../stage10.json: the classes and the room layout of stage 10.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *

C = {}
for cls in ["objectaxe_2117", "objectrope_2118", "objectstone1_2111", "objectstone2_2116", "objectstone3_2121"]:
    C[cls] = icon()
C["objectbugs_2119"] = icon(13, (2, 13))
C["objectminimonkeycopy9_2122"] = counter()
C["inventoryobjects10_s10"] = objects_holder([
    ("objectaxe", "objectaxe_2117"), ("objectrope", "objectrope_2118"), ("objectbugs", "objectbugs_2119"),
    ("objectstone1", "objectstone1_2111"), ("objectstone2", "objectstone2_2116"), ("objectstone3", "objectstone3_2121"),
    ("objectminimonkey", "objectminimonkeycopy9_2122")])
C["inventorycopy9_2107"] = inventory("inventoryobjects10_s10")

C["axepickup_2066"] = pickup(7, (90, 50))
C["stonepickup_2097"] = pickup(7, (60, 50))
C["stonepickup2_2096"] = pickup(7, (60, 50))
C["stonepickup3_2090"] = pickup(7, (60, 50))
C["bugpickup_2098"] = pickup(2, (40, 30))

C["arrowdirection2b_2132"] = arrow()
C["arrowdirection2copy5_2063"] = arrow()
C["arrowdirection4logcopy_s10"] = arrow()

C["tree_2059"] = klass(30, (240, 380), labels={"chop": 10}, shapes=[(1, 29)], children=[
    hit("playnowbutton", 1, [0, 0, 240, 380]),
    child("direction2", "arrowdirection2copy5_2063", 30, [170, 200], 60)])
C["rope_2067"] = klass(24, (80, 300), labels={"cut": 12}, shapes=[(1, 23)], children=[
    hit("playnowbutton", 1, [0, 0, 80, 300])])
C["log_2071"] = klass(15, (300, 120), labels={"rope": 15}, shape_all=True, children=[
    hit("playnowbutton", 1, [0, 0, 300, 120]),
    child("direction2", "arrowdirection4logcopy_s10", 15, [230, 10], 60)])
C["eagleallscene_2075"] = klass(108, (260, 220), shapes=[(1, 107)], children=[
    hit("playnowbutton", 1, [0, 0, 260, 220]),
    child("stone3", "stonepickup3_2090", 108, [100, 150], 60)])
C["stoneplace_2035"] = button(2, (90, 70), [("playnowbutton", 1)])
C["stoneplace2_2038"] = button(2, (90, 70), [("playnowbutton", 1)])
C["doorcopy2_2040"] = klass(16, (240, 300), shape_all=True)

C["tinymonkeyallscene_2copy12_2042"] = tiny("tinymonkeyallwave_929")
for k, spots in enumerate([[(20, 80), (880, 340)], [(20, 470), (880, 20)], [(440, 20), (20, 80)]]):
    C["tinynook10_%d_s10" % (k + 1)] = klass(1, (960, 540), children=[
        child("tinymonkey%d" % (j + 1), "tinymonkeyallscene_2copy12_2042", 1, list(xy), j + 1) for j, xy in enumerate(spots)])

rx = room_x
holder = [
    child("nook1", "tinynook10_1_s10", 1, [rx(0, 0), 0], 1),
    child("nook2", "tinynook10_2_s10", 1, [rx(1, 0), 0], 2),
    child("nook3", "tinynook10_3_s10", 1, [rx(2, 0), 0], 3),
    # Room 2: the axe and the tree that leads on.
    child("axe", "axepickup_2066", 1, [rx(0, 100), 430], 20),
    child("tree", "tree_2059", 1, [rx(0, 600), 60], 21),
    child("stone1", "stonepickup_2097", 1, [rx(0, 320), 440], 22),
    # Room 3: the rope and the log.
    child("rope", "rope_2067", 1, [rx(1, 200), 20], 30),
    child("log", "log_2071", 1, [rx(1, 500), 360], 31),
    child("stone2", "stonepickup2_2096", 1, [rx(1, 80), 440], 32),
    # Room 4: the eagle, the stone places and the stone door.
    child("eagle", "eagleallscene_2075", 1, [rx(2, 60), 60], 40),
    child("door", "doorcopy2_2040", 1, [rx(2, 560), 60], 41),
    child("stoneplace1", "stoneplace_2035", 1, [rx(2, 380), 400], 42),
    child("stoneplace2", "stoneplace2_2038", 1, [rx(2, 640), 400], 43),
    child("stoneplace3", "stoneplace_2035", 1, [rx(2, 380), 280], 44),
]
bugs = [(0, 60, 320), (0, 200, 250), (0, 420, 300), (0, 700, 470), (1, 60, 300), (1, 380, 250),
        (1, 880, 300), (1, 700, 120), (2, 360, 200), (2, 480, 470), (2, 900, 250), (2, 330, 40)]
for k, (rm, x, y) in enumerate(bugs):
    holder.append(child("bug%d" % (k + 1), "bugpickup_2098", 1, [rx(rm, x), y], 50 + k))
for k, (rm, x, y) in enumerate([(0, 450, 20), (1, 600, 20), (2, 880, 150), (1, 880, 150)]):
    holder.append(child("tinymonkey%d" % (k + 1), "tinymonkeyallscene2copy4_1996", 1, [rx(rm, x), y], 70 + k))
C["scene10holder_s10"] = klass(1, (2880, 540), children=holder)

arrows = [
    child(None, "arrowdirection1copy3_2028", 3, [10, 220], 101),
    # The way back from the eagle's room; the rope's room is first reached through the felled tree.
    child("direction2", "arrowdirection2b_2132", 4, [10, 220], 100),
]
C["scene10_2032"] = container(4, "scene10holder_s10", [2, 3, 4], "inventorycopy9_2107", arrows)
doc = {"classes": C, "extend": {"GameRoot": {"children": [child("scene", "scene10_2032", "scene10", [0, 0], 100)]}}}
write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "stage10.json"), doc)
