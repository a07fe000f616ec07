# Writes ../stage09.json: the classes and the room layout of stage 9.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *

C = {}
S = {"footstep": 0.5, "rattlewav": 0.8, "LEVERfadeoutwav": 1.2, "unlock": 1.0, "screwwav": 0.4,
     "splatsoftwav": 0.6, "platformmovingwav": 2.0, "mm01": 1.0, "mm12": 1.0, "gong": 2.0, "pop": 0.3,
     "yey1": 1.5, "GRAVELFOOTSTEPGOODwav": 0.6}

C["iconbutt_s9"] = klass(1, (80, 80))
# Icons of the stage (the lever icon comes from the castle stage).
for cls in ["objectroundkey_2013", "objectsquarekey_2008", "objecttrianglekey_2014", "objectteapot_2015", "objectwheel_2018"]:
    C[cls] = icon()
C["objectminimonkeycopy8_2019"] = counter()
C["inventoryobjects09_s9"] = objects_holder([
    ("objectlever", "objectlever_1632"), ("objectroundkey", "objectroundkey_2013"),
    ("objectsquarekey", "objectsquarekey_2008"), ("objecttrianglekey", "objecttrianglekey_2014"),
    ("objectteapot", "objectteapot_2015"), ("objectwheel", "objectwheel_2018"),
    ("objectminimonkey", "objectminimonkeycopy8_2019")])
C["inventorycopy8_2004"] = inventory("inventoryobjects09_s9")

for cls in ["arrowdirection1copy3_2028", "arrowdirection2copy4_2001", "arrowdirection3copy3_2029"]:
    C[cls] = arrow()

# Pickups.
C["leverpicukkup_1915"] = pickup(7, (90, 40))
C["roundkeypickup_1994"] = pickup(7, (50, 40))
C["squarekeypickup_1943"] = pickup(5, (50, 40))
C["trianglekeypickup_1939"] = pickup(5, (50, 40))
C["teapotpickup_1936"] = pickup(7, (60, 50))
C["wheelpickup_1983"] = pickup(7, (60, 60))

# Dials of the roman lock, and the panel that holds them.
C["romn1_1989"] = button(5, (70, 70), [("playnowbutton", (1, 5))])
C["romn2_1990"] = button(5, (70, 70), [("playnowbutton", (1, 5))])
C["romn3_1991"] = button(6, (70, 70), [("playnowbutton", (1, 6))])
C["romanpanel_s9"] = klass(1, (260, 90), children=[
    child("dial1", "romn1_1989", 1, [5, 10], 1), child("dial2", "romn2_1990", 1, [95, 10], 2),
    child("dial3", "romn3_1991", 1, [185, 10], 3)])

# Lever slot: fitted on frame 13, pulled there; the floor door beside it.
C["leverall_1995"] = button(32, (100, 140), [("playnowbutton", 1), ("playnowbutton2", 13)], labels={"unlock": 13})
C["doorcopy_1992"] = klass(17, (220, 120), shapes=[(1, 16)], children=[
    child("roundkey", "roundkeypickup_1994", 17, [80, 40], 60)])

# Keyholes and the shape doors; each door covers a niche holding the next find.
for cls in ["keyhole1_1911", "keyhole2_1914", "keyhole3_1987"]:
    C[cls] = button(13, (60, 60), [("playnowbutton", 1)], labels={"unlock": 13})
C["walldoor_1917"] = klass(30, (200, 260), shapes=[(1, 29)], labels={"unlock": 13},
                           children=[hit("playnowbutton", 1, [0, 0, 200, 260])])
C["nichesquarekey_s9"] = klass(1, (200, 260), children=[child("squarekey", "squarekeypickup_1943", 1, [75, 110], 1)])
C["nichetrianglekey_s9"] = klass(1, (200, 260), children=[child("trianglekey", "trianglekeypickup_1939", 1, [75, 110], 1)])
C["nicheteapot_s9"] = klass(1, (200, 260), children=[child("teapot", "teapotpickup_1936", 1, [70, 105], 1)])

# The reptile; its run ends beside the wheel.
C["reptileg_1967"] = klass(77, (260, 180), shapes=[(1, 77)], children=[
    hit("playnowbutton", 1, [0, 0, 260, 180]),
    child("wheel", "wheelpickup_1983", 77, [100, 60], 60)])
C["walwheel_1945"] = button(25, (120, 120), [("playnowbutton", 1), ("playnowbutton2", 8)], labels={"wheelin": 8})
C["dragon_1947"] = klass(124, (300, 240), shape_all=True)

C["tinymonkeyallscene2copy4_1996"] = tiny("tinymonkeyallwave_929")
C["tinynook09_s9"] = klass(1, (960, 540), children=[
    child("tinymonkey1", "tinymonkeyallscene_2copy12_2042", 1, [900, 20], 1),
    child("tinymonkey2", "tinymonkeyallscene_2copy12_2042", 1, [10, 480], 2)])

def rx(i, x): return room_x(i, x)
holder = [
    # Room 2: lever, dials, lever slot, floor door.
    child("lever", "leverpicukkup_1915", 1, [rx(0, 80), 440], 20),
    child("romanpanel", "romanpanel_s9", 1, [rx(0, 340), 60], 21),
    child("leverslot", "leverall_1995", 1, [rx(0, 700), 200], 22),
    child("floordoor", "doorcopy_1992", 1, [rx(0, 380), 380], 23),
    # Room 3: round and square keyholes with their doors.
    child("squareniche", "nichesquarekey_s9", 1, [rx(1, 120), 140], 30),
    child("rounddoor", "walldoor_1917", 1, [rx(1, 120), 140], 31),
    child("keyhole3", "keyhole3_1987", 1, [rx(1, 340), 240], 32),
    child("triangleniche", "nichetrianglekey_s9", 1, [rx(1, 560), 140], 33),
    child("squaredoor", "walldoor_1917", 1, [rx(1, 560), 140], 34),
    child("keyhole2", "keyhole2_1914", 1, [rx(1, 780), 240], 35),
    # Room 4: triangle keyhole and its door.
    child("teapotniche", "nicheteapot_s9", 1, [rx(2, 300), 140], 40),
    child("triangledoor", "walldoor_1917", 1, [rx(2, 300), 140], 41),
    child("keyhole1", "keyhole1_1911", 1, [rx(2, 540), 240], 42),
    # Room 5: reptile, wheel socket, dragon.
    child("reptile", "reptileg_1967", 1, [rx(3, 60), 300], 50),
    child("wheelsocket", "walwheel_1945", 1, [rx(3, 400), 80], 51),
    child("dragon", "dragon_1947", 1, [rx(3, 600), 250], 52),
    child("nook", "tinynook09_s9", 1, [rx(3, 0), 0], 5),
]
tinies = [(0, 20, 80), (0, 880, 20), (1, 20, 80), (1, 880, 340), (2, 20, 470), (2, 880, 20), (3, 400, 20), (3, 250, 20)]
for k, (r, x, y) in enumerate(tinies[:8]):
    holder.append(child("tinymonkey%d" % (k + 1), "tinymonkeyallscene2copy4_1996", 1, [rx(r, x), y], 60 + k))
C["scene09holder_s9"] = klass(1, (3840, 540), children=holder)

arrows = [
    child("direction2", "arrowdirection2copy4_2001", 2, [880, 220], 100),
    child(None, "arrowdirection1copy3_2028", 3, [10, 220], 101),
    child(None, "arrowdirection3copy3_2029", 3, [880, 220], 102),
    child(None, "arrowdirection2copy4_2001", 4, [10, 220], 103),
    child(None, "arrowdirection4copy_2220", 4, [880, 220], 104),
    child(None, "arrowdirection3copy3_2029", 5, [10, 220], 105),
]
C["scene09_1908"] = container(5, "scene09holder_s9", [2, 3, 4, 5], "inventorycopy8_2004", arrows)

doc = {"classes": C,
       "extend": {"GameRoot": {"children": [child("scene", "scene09_1908", "scene09", [0, 0], 100)]}}}
write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "stage09.json"), doc)
