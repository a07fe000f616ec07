# Writes ../stage11.json: the classes and the room layout of stage 11.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *

C = {}
for cls in ["objectstick_2230", "objectstick2_2225", "objectpig_2229", "objectnose_2234", "objectstar_2231", "objectstar2_2232"]:
    C[cls] = icon()
C["objectminimonkeycopy10_2235"] = counter()
C["inventoryobjects11_s11"] = objects_holder([
    ("objectstick", "objectstick_2230"), ("objectstick2", "objectstick2_2225"), ("objectpig", "objectpig_2229"),
    ("objectnose", "objectnose_2234"), ("objectstar", "objectstar_2231"), ("objectstar2", "objectstar2_2232"),
    ("objectminimonkey", "objectminimonkeycopy10_2235")])
C["inventorycopy10_2221"] = inventory("inventoryobjects11_s11")
C["arrowdirection4copy_2220"] = arrow()
C["arrowdirectioncave_s11"] = arrow()

for cls in ["stickpickup_2212", "stickpickup2_2172", "starpickup_2211", "starpickup2_2210", "pig_2178", "statuenose_2155"]:
    C[cls] = pickup(7, (60, 50))

C["dinoallstandshow_2152"] = klass(28, (280, 220))
C["dinoallscene_2138"] = klass(31, (280, 220), shapes=[(1, 31)], children=[
    hit("playnowbutton", 1, [0, 0, 280, 220]),
    child(None, "dinoallstandshow_2152", 2, [0, 0], 10),
    child("nose", "statuenose_2155", 31, [110, 150], 60)])
C["cratepig_s11"] = klass(1, (120, 100), children=[child("pig", "pig_2178", 1, [30, 30], 1)])

C["square2_2205"] = button(5, (70, 70), [("playnowbutton", (1, 5))])
C["square_2209"] = button(4, (70, 70), [("playnowbutton", (1, 4))])
C["nicheside_s11"] = klass(1, (240, 300), children=[
    child("dial2", "square_2209", 1, [140, 60], 2)])
C["doorside2_2207"] = klass(27, (240, 300), labels={"unlock": 12}, shapes=[(1, 26)],
                            children=[hit("playnowbutton", 1, [0, 0, 240, 300])])
C["nichecave_s11"] = klass(1, (240, 320), children=[child("dial1", "square2_2205", 1, [20, 40], 1)])
C["cavedoor_2159"] = klass(26, (240, 320), labels={"open": 12}, shapes=[(1, 25)], children=[
    hit("playnowbutton", 1, [0, 0, 240, 320]),
    child("direction2", "arrowdirectioncave_s11", 26, [160, 200], 60)])

C["Buttons_2175"] = button(1, (80, 80), [("playnowbutton", 1)], shapes=[])
for cls in ["stickpuzzle_2165", "stickpuzzle2_2167", "stickpuzzle3_2168"]:
    C[cls] = button(4, (80, 80), [("playnowbutton", (1, 4))])
C["stickpuzzleplace_2169"] = button(5, (80, 80), [("playnowbutton", (2, 5))],
                                    extra=[child("hotspot", "Buttons_2175", 1, [0, 0], 60)])
C["wallbutt_2174"] = button(11, (90, 90), [("playnowbutton", 2)],
                            extra=[child("hotspot", "Buttons_2175", 1, [5, 5], 60)])
C["sticklock_s11"] = klass(1, (500, 100), children=[
    child("piece1", "stickpuzzle_2165", 1, [0, 0], 1), child("piece2", "stickpuzzle2_2167", 1, [100, 0], 2),
    child("piece3", "stickpuzzle3_2168", 1, [200, 0], 3), child("stickslot", "stickpuzzleplace_2169", 1, [300, 0], 4),
    child("wallbutton", "wallbutt_2174", 1, [400, 0], 5)])

C["statueall_2184"] = klass(38, (260, 380), labels={"on": 13, "unlock": 21}, shape_all=True,
                            children=[hit("playnowbutton", (1, 19), [0, 0, 260, 380])])

for k, spots in enumerate([[(880, 20), (20, 470)], [(20, 80), (880, 340)], [(880, 20)]]):
    C["tinynook11_%d_s11" % (k + 1)] = klass(1, (960, 540), children=[
        child("tinymonkey%d" % (j + 1), "tinymonkeyallscene_2copy12_2042", 1, list(xy), j + 1) for j, xy in enumerate(spots)])

rx = room_x
holder = [
    child("nook1", "tinynook11_1_s11", 1, [rx(0, 0), 0], 1),
    child("nook2", "tinynook11_2_s11", 1, [rx(1, 0), 0], 2),
    child("nook3", "tinynook11_3_s11", 1, [rx(3, 0), 0], 3),
    # Room 2: the dinosaur, the pig's crate, a star and a stick.
    child("dinosaur", "dinoallscene_2138", 1, [rx(0, 100), 200], 20),
    child("crate", "cratepig_s11", 1, [rx(0, 420), 400], 21),
    child("star", "starpickup_2211", 1, [rx(0, 620), 450], 22),
    child("stick", "stickpickup_2212", 1, [rx(0, 700), 450], 23),
    # Room 3: the side door over the second stick and the statue's second dial.
    child("stick2", "stickpickup2_2172", 1, [rx(1, 220), 320], 29),
    child("sideniche", "nicheside_s11", 1, [rx(1, 200), 120], 30),
    child("sidedoor", "doorside2_2207", 1, [rx(1, 200), 120], 31),
    child("star2", "starpickup2_2210", 1, [rx(1, 620), 450], 32),
    # Room 4: the stick lock and the cave door over the statue's first dial.
    child("sticklock", "sticklock_s11", 1, [rx(2, 100), 60], 40),
    child("caveniche", "nichecave_s11", 1, [rx(2, 620), 160], 41),
    child("cavedoor", "cavedoor_2159", 1, [rx(2, 620), 160], 42),
    # Room 5: the statue.
    child("statue", "statueall_2184", 1, [rx(3, 350), 80], 50),
]
for k, (rm, x, y) in enumerate([(0, 450, 20), (1, 600, 20), (2, 300, 300), (2, 880, 20), (3, 880, 340)]):
    holder.append(child("tinymonkey%d" % (k + 1), "tinymonkeyallscene2copy4_1996", 1, [rx(rm, x), y], 70 + k))
C["scene11holder_s11"] = klass(1, (3840, 540), children=holder)

arrows = [
    child(None, "arrowdirection2copy4_2001", 2, [880, 220], 101),
    child("direction2", "arrowdirection4copy_2220", 2, [10, 220], 100),
    child(None, "arrowdirection1copy3_2028", 3, [10, 220], 102),
    child(None, "arrowdirection3copy3_2029", 3, [880, 220], 103),
    child(None, "arrowdirection2copy4_2001", 4, [10, 220], 104),
    child(None, "arrowdirection1copy3_2028", 5, [10, 220], 105),
]
C["scene11_2135"] = container(5, "scene11holder_s11", [2, 3, 4, 5], "inventorycopy10_2221", arrows)
doc = {"classes": C, "extend": {"GameRoot": {"children": [child("scene", "scene11_2135", "scene11", [0, 0], 100)]}}}
write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "stage11.json"), doc)
