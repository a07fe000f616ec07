# Writes ../stage12.json: the classes and the room layout of stage 12.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *

C = {}
for cls in ["objectfireex_2340", "objectbranch_2346", "objectcarkey_5753"]:
    C[cls] = icon()
C["objectminimonkeycopy12_2351"] = counter()
C["inventoryobjects12_s12"] = objects_holder([
    ("objectfireex", "objectfireex_2340"), ("objectaxe", "objectaxe_2117"), ("objectcarkey", "objectcarkey_5753"),
    ("objectbranch", "objectbranch_2346"), ("objectminimonkey", "objectminimonkeycopy12_2351")])
C["inventorycopy12_2336"] = inventory("inventoryobjects12_s12")

C["fireextinguisherpickup_2269"] = pickup(8, (60, 80))
C["axepickupcopy_2313"] = pickup(8, (90, 50))
C["keypickupcopy3_2327"] = pickup(8, (50, 40))
C["branchpickup_2326"] = pickup(10, (120, 40))

C["garagedoor_2250"] = klass(27, (300, 300), labels={"unlock": 12}, shapes=[(1, 26)], children=[
    hit("playnowbutton", 1, [0, 0, 300, 300]),
    child("fireex", "fireextinguisherpickup_2269", 27, [120, 200], 60)])
dials = ["buttonallstars01_2364", "buttonallstars02_2368", "buttonallstars03_2369", "buttonallstars04_2370"]
for cls in dials:
    C[cls] = button(11, (100, 100), [("playnowbutton", (1, 11))])
C["buttonallspacebarcopy2_2366"] = button(11, (300, 80), [("playnowbutton", 1)])
C["puzzleallcopy2_2359"] = klass(1, (960, 540), shape_all=True, children=[
    hit("playnowbutton", 1, [860, 20, 80, 80], 60)] + [
    child("dial%d" % (k + 1), cls, 1, [230 + 130 * k, 160], 10 + k) for k, cls in enumerate(dials)] + [
    child("enter", "buttonallspacebarcopy2_2366", 1, [330, 320], 20)])

C["carall_2311"] = klass(22, (320, 180), labels={"unlock": 12}, shape_all=True, children=[
    hit("playnowbutton", 1, [0, 0, 320, 180]),
    child("axe", "axepickupcopy_2313", 22, [110, 60], 60)])
C["arrowdirection1copy7_2323"] = arrow()
C["sewer_2319"] = klass(44, (200, 90), labels={"open": 12}, shapes=[(1, 43)], children=[
    hit("playnowbutton", 1, [0, 0, 200, 90]),
    child("direction2", "arrowdirection1copy7_2323", 44, [65, -5], 60)])
C["treebushmove_2315"] = button(9, (160, 140), [("playnowbutton", 1)])

C["firemantool_s12"] = klass(2, (40, 40), shapes=[(2, 2)])
C["firemanallwhat_s12"] = klass(20, (180, 260))
C["firemanallhitdoor_2293"] = klass(21, (180, 260))
C["firemanallstand_2275"] = klass(84, (180, 260), shape_all=True, children=[
    hit("playnowbutton", 1, [0, 0, 180, 260]),
    child("fireex", "firemantool_s12", (1, 2), [10, 200], 20),
    child("fireaxe", "firemantool_s12", (1, 2), [130, 200], 21),
    child(None, "firemanallwhat_s12", 2, [0, 0], 10),
    child(None, "firemanallhitdoor_2293", 21, [0, 0], 11)])
C["doorcopy4_2271"] = klass(27, (160, 280), labels={"unlock": 12}, shapes=[(1, 26)],
                            children=[hit("playnowbutton", 1, [0, 0, 160, 280])])
C["window_2303"] = klass(3, (160, 120), shape_all=True)

C["tinynook12_1_s12"] = klass(1, (960, 540), children=[
    child("tinymonkey1", "tinymonkeyallscene_2copy12_2042", 1, [880, 20], 1),
    child("tinymonkey2", "tinymonkeyallscene_2copy12_2042", 1, [20, 470], 2)])
C["tinynook12_2_s12"] = klass(1, (960, 540), children=[
    child("tinymonkey1", "tinymonkeyallscene_2copy12_2042", 1, [20, 80], 1),
    child("tinymonkey2", "tinymonkeyallscene_2copy12_2042", 1, [880, 340], 2)])
C["tinynook12_3_s12"] = klass(1, (960, 540), children=[
    child("tinymonkey1", "tinymonkeyallscene_2copy12_2042", 1, [450, 20], 1)])

rx = room_x
holder = [
    child("nook1", "tinynook12_1_s12", 1, [rx(0, 0), 0], 1),
    child("nook2", "tinynook12_2_s12", 1, [rx(1, 0), 0], 2),
    child("nook3", "tinynook12_3_s12", 1, [rx(2, 0), 0], 3),
    # Room 2: the burning house with its door and window, the fireman, the branch and the bush.
    child("door", "doorcopy4_2271", 1, [rx(0, 120), 160], 20),
    child("window", "window_2303", 1, [rx(0, 320), 60], 21),
    child("fireman", "firemanallstand_2275", 1, [rx(0, 520), 200], 22),
    child("branch", "branchpickup_2326", 1, [rx(0, 300), 470], 23),
    child("bush", "treebushmove_2315", 1, [rx(0, 720), 60], 24),
    # Room 3: the garage door with the code pad, the car and the sewer cover.
    child("garagedoor", "garagedoor_2250", 1, [rx(1, 100), 100], 30),
    child("car", "carall_2311", 1, [rx(1, 480), 160], 31),
    child("sewer", "sewer_2319", 1, [rx(1, 500), 420], 32),
    # Room 5, below the street: the car key.
    child("carkey", "keypickupcopy3_2327", 1, [rx(2, 460), 300], 40),
]
for k, (rm, x, y) in enumerate([(0, 450, 20), (1, 880, 20), (1, 20, 470), (2, 880, 20), (2, 20, 470)]):
    holder.append(child("tinymonkey%d" % (k + 1), "tinymonkeyallscene2copy4_1996", 1, [rx(rm, x), y], 70 + k))
C["scene12holder_s12"] = klass(1, (2880, 540), children=holder)

arrows = [
    child("direction2", "arrowdirection2copy4_2001", 2, [880, 220], 100),
    child(None, "arrowdirection1copy3_2028", 3, [10, 220], 101),
    child(None, "arrowdirection2copy4_2001", 5, [10, 220], 102),
    child("puzzle", "puzzleallcopy2_2359", 4, [0, 0], 150),
]
W = 2880
C["scene12_2247"] = klass(5, (960, 640), labels={"puzzle": 4}, children=[
    child("scene1", "scene12holder_s12", (1, 5), [0, 0, W, 540], 10,
          keys=[[2, [0, 0, W, 540]], [3, [-960, 0, W, 540]], [4, [-960, 0, W, 540]], [5, [-1920, 0, W, 540]]]),
    child("inventoryg", "inventorycopy12_2336", (1, 5), [0, 540, 960, 100], 200)] + arrows)
doc = {"classes": C, "extend": {"GameRoot": {"children": [child("scene", "scene12_2247", "scene12", [0, 0], 100)]}}}
write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "stage12.json"), doc)
