"""Stage 6: the castle. The pony gives the board, the tiles and the lever open the castle for the princess."""
from assetkit import *

stage(6, style=STAGES_05_08)
R = in_room

# The inventory: the key and the lever icons are shared.
inventory("inventorycopy5_1621", objects("objects06", {
    "objectkey": "objectkey_1507",
    "objectlever": "objectlever_1632",
    "objectapples": icon("objectapples_1634", 14, counts=12),
    "objectboard": icon("objectboard_1625"),
    "objectcrown": icon("objectcrown_1631"),
}, counter("objectminimonkeycopy4_1635")))

pickup("crownpicku_1606", 7, caption="crown")
pickup("boardpickup_1578", 2)
pickup("applepickup_1562", 2, (40, 40))
clip("keyspot06", 1, (80, 80), [place("key", "keypickup_1462", (10, 10, 60, 60))])
clip("bushall_1537", 15, (150, 150), [hit()], box=ALL)
clip("hilldoorall_1558", 36, (200, 300), [hit(), place("lever", "leverpickup_1560", (70, 120, 60, 60), frames=36)],
     labels={"unlock": 13}, box=ALL, states={1: "locked", 36: "open", (2, 11): "won't open"})
clip("floordoor_1604", 20, (200, 120), [place("crown", "crownpicku_1606", (70, 30, 60, 60), frames=18)], box=ALL,
     states={1: "shut", 18: "open"})
clip("leverplace_1599", 20, (120, 120), [hit(frames=1), hit(frames=11), hit(frames=16)], labels={"on": 11}, box=ALL,
     caption="lever socket",
     states={1: "empty", 11: "lever fitted", 16: "pulled", (12, 15): "pulled", (17, 19): "springs back"})

# Four tiles that cycle their colours.
tiles = [("square_1586", 7), ("square2_1588", 6), ("square3_1589", 6), ("square4_1590", 7)]
for symbol, frames in tiles:
    clip(symbol, frames, (80, 80), [hit(frames=(1, 5))], box=ALL, caption="tile",
         states={1: "white", 2: "red", 3: "green", 4: "blue", 5: "yellow"})
clue("socketclue_s6", "socket code: red, yellow, green, blue", (300, 44))
clue("gateclue_s6", "gate code: blue, green, yellow, red", (300, 44))
clip("tileboard06", 1, (400, 90), [place("tile%d" % (k + 1), symbol, (10 + 100 * k, 5, 80, 80))
                                   for k, (symbol, _) in enumerate(tiles)])

clip("ponyallscene_1564", 110, (250, 300), [hit(), place("board", "boardpickup_1578", (90, 200, 60, 60), frames=110)],
     box=ALL, caption="pony", states={(3, 109): "eating the apples", 110: "fed"})
clip("arrowtocastle_1581", 2, (200, 150),
     [hit(), place("direction2", "arrowdirection3_1582", (60, 35, 80, 80), frames=2, caption="to the castle gate")],
     box=ALL, caption="path to the castle", states={1: "broken", 2: "board laid"})
clip("leverplay_1615", 8, (80, 80), [hit(frames=1), hit(frames=5)], box=ALL, caption="castle lever",
     states={1: "up", 5: "pulled", (2, 4): "pulled", (6, 8): "springs back"})
clip("castleopen_1614", 12, (300, 300), [place("lever", "leverplay_1615", (20, 200, 80, 80), frames=(1, 12))], box=ALL,
     caption="castle gate", states={1: "shut", 10: "open"})
clip("princesall_1591", 3, (150, 300), [hit()], box=ALL, caption="princess", states={3: "has the crown"})

rooms("roomholder06", 3, [
    R(1, [place("hilldoor", "hilldoorall_1558", (60, 100, 200, 300)),
          place("socket", "leverplace_1599", (300, 150, 120, 120)),
          place("floordoor44", "floordoor_1604", (460, 280, 200, 120)),
          place("bush", "bushall_1537", (520, 80, 150, 150)),
          place("keyspot", "keyspot06", (680, 420, 80, 80)),
          place("tiles", "tileboard06", (60, 430, 400, 90)),
          place(None, "socketclue_s6", (300, 30))]),
    R(2, [place("pony", "ponyallscene_1564", (300, 60, 250, 300)),
          place("path", "arrowtocastle_1581", (620, 150, 200, 150))]),
    R(3, [place("castle", "castleopen_1614", (350, 40, 300, 300)),
          place("princess", "princesall_1591", (120, 150, 150, 300)),
          place(None, "gateclue_s6", (350, 360))]),
    [R(2, place("apple%d" % (k + 1), "applepickup_1562", (40 + 60 * k, 440 if k % 2 else 380, 40, 40))) for k in range(12)],
    [R(r, place("tinymonkey%d" % (k + 1), "tinymonkeyallscene2_1472", (x, y, 50, 50))) for k, (r, x, y) in enumerate([
        (1, 20, 80), (1, 800, 20), (1, 700, 260), (2, 20, 80), (2, 600, 20), (2, 880, 100),
        (3, 20, 80), (3, 700, 20), (3, 880, 150), (3, 650, 250)])],
])

container("scene06_1534", 4, holder="roomholder06", room_of={2: 1, 3: 2, 4: 3}, inventory="inventorycopy5_1621",
          children=[place("direction2", "arrowdirection2_1495", (870, 250, 80, 80), frames=2, caption="to the pony"),
                    place("direction1", "arrowdirection1_1644", (10, 250, 80, 80), frames=(3, 4),
                          caption="to the hill door")])
