"""Stage 9: the dragon's keep. Three shaped keys open three wall doors, the reptile runs off with the wheel."""
from assetkit import *

stage(9)

# The inventory: the lever icon is the castle's.
inventory("inventorycopy8_2004", objects("inventoryobjects09_s9", {
    "objectlever": "objectlever_1632",
    "objectroundkey": icon("objectroundkey_2013"),
    "objectsquarekey": icon("objectsquarekey_2008"),
    "objecttrianglekey": icon("objecttrianglekey_2014"),
    "objectteapot": icon("objectteapot_2015"),
    "objectwheel": icon("objectwheel_2018"),
}, counter("objectminimonkeycopy8_2019")))

# Pickups.
pickup("roundkeypickup_1994", 7, (50, 40))
pickup("squarekeypickup_1943", 5, (50, 40))
pickup("trianglekeypickup_1939", 5, (50, 40))
pickup("teapotpickup_1936", 7, (60, 50))
pickup("wheelpickup_1983", 7, (60, 60))

# The roman lock: three dials on a panel, each showing a roman numeral.
for symbol, frames in [("romn1_1989", 5), ("romn2_1990", 5), ("romn3_1991", 6)]:
    clip(symbol, frames, (70, 70), [hit(frames=(1, frames))], box=ALL, caption="roman dial",
         states={1: "I", 2: "II", 3: "III", 4: "IV", 5: "V"})
clip("romanpanel_s9", 1, (260, 90), [place("dial1", "romn1_1989", (5, 10)), place("dial2", "romn2_1990", (95, 10)),
                                      place("dial3", "romn3_1991", (185, 10))])
clue("romanclue_s9", "dial code: III, II, V", (260, 40))

# The lever slot, fitted on frame 13 and pulled there; the floor door beside it opens on the round key.
clip("leverall_1995", 32, (100, 140), [hit(), hit(name="playnowbutton2", frames=13)], labels={"unlock": 13}, box=ALL,
     caption="lever slot",
     states={1: "empty", 13: "lever fitted", 22: "pulled", (2, 8): "nothing happens", (14, 21): "pulled",
             (23, 31): "springs back"})
clip("doorcopy_1992", 17, (220, 120), [place("roundkey", "roundkeypickup_1994", (80, 40), frames=17)], box=(1, 16),
     caption="floor door", states={1: "shut"})

# The keyholes and the wall doors; each door covers a niche that holds the next find.
for symbol, shape in [("keyhole1_1911", "triangle"), ("keyhole2_1914", "square"), ("keyhole3_1987", "round")]:
    clip(symbol, 13, (60, 60), [hit()], labels={"unlock": 13}, box=ALL, caption=shape + " keyhole",
         states={1: "locked", 13: "unlocked", (2, 8): "won't turn"})
clip("nichesquarekey_s9", 1, (200, 260), [place("squarekey", "squarekeypickup_1943", (75, 110))])
clip("nichetrianglekey_s9", 1, (200, 260), [place("trianglekey", "trianglekeypickup_1939", (75, 110))])
clip("nicheteapot_s9", 1, (200, 260), [place("teapot", "teapotpickup_1936", (70, 105))])

# The reptile, whose run ends beside the wheel; the wheel's socket; the dragon.
clip("reptileg_1967", 77, (260, 180), [hit(), place("wheel", "wheelpickup_1983", (100, 60), frames=77)], box=(1, 77),
     states={77: "has the teapot"})
clip("walwheel_1945", 25, (120, 120), [hit(), hit(name="playnowbutton2", frames=8)], labels={"wheelin": 8}, box=ALL,
     caption="wheel socket", states={1: "empty", 8: "wheel fitted", 25: "turned"})
clip("dragon_1947", 124, (300, 240), box=ALL)

# Two of the tiny monkeys hide in a nook of the last room.
clip("tinynook09_s9", 1, (960, 540), [place("tinymonkey1", "tinymonkeyallscene_2copy12_2042", (900, 20)),
                                      place("tinymonkey2", "tinymonkeyallscene_2copy12_2042", (10, 480))])

rooms("scene09holder_s9", 4, [
    in_room(4, place("nook", "tinynook09_s9")),
    # Room 1 (frame 2): the lever, the roman lock, the lever slot and the floor door.
    in_room(1, [place("lever", "leverpicukkup_1915", (80, 440)),
                place("romanpanel", "romanpanel_s9", (340, 60)),
                place("leverslot", "leverall_1995", (700, 200)),
                place("floordoor", "doorcopy_1992", (380, 380)),
                place(None, "romanclue_s9", (340, 160))]),
    # Room 2 (frame 3): the round and the square keyholes with their doors.
    in_room(2, [place("squareniche", "nichesquarekey_s9", (120, 140)),
                place("rounddoor", "walldoor_1917", (120, 140)),
                place("keyhole3", "keyhole3_1987", (340, 240)),
                place("triangleniche", "nichetrianglekey_s9", (560, 140)),
                place("squaredoor", "walldoor_1917", (560, 140)),
                place("keyhole2", "keyhole2_1914", (780, 240))]),
    # Room 3 (frame 4): the triangle keyhole and its door.
    in_room(3, [place("teapotniche", "nicheteapot_s9", (300, 140)),
                place("triangledoor", "walldoor_1917", (300, 140)),
                place("keyhole1", "keyhole1_1911", (540, 240))]),
    # Room 4 (frame 5): the reptile, the wheel socket and the dragon.
    in_room(4, [place("reptile", "reptileg_1967", (60, 300)),
                place("wheelsocket", "walwheel_1945", (400, 80)),
                place("dragon", "dragon_1947", (600, 250))]),
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 20, 80), (1, 880, 20), (2, 20, 80), (2, 880, 340),
                                                  (3, 20, 470), (3, 880, 20), (4, 400, 20), (4, 250, 20)]),
])

container("scene09_1908", 5, holder="scene09holder_s9", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4},
          inventory="inventorycopy8_2004", children=[
              place("direction2", "arrowdirection2copy4_2001", (880, 220), frames=2, caption="to the keyholes"),
              place(None, "arrowdirection1copy3_2028", (10, 220), frames=3, caption="to the lever"),
              place(None, "arrowdirection3copy3_2029", (880, 220), frames=3, caption="to the triangle keyhole"),
              place(None, "arrowdirection2copy4_2001", (10, 220), frames=4, caption="to the keyholes"),
              place(None, "arrowdirection4copy_2220", (880, 220), frames=4, caption="to the dragon"),
              place(None, "arrowdirection3copy3_2029", (10, 220), frames=5, caption="to the triangle keyhole")])
