"""Stage 31: the maze of sixteen rooms. Twenty gumdrops lie in the rooms; the red key opens the red gate into
rooms 3 and 4, where the blue key lies; the blue gate leads into rooms 14 to 16, where the yellow key lies;
the yellow gate leads into room 13, where the gumdrop eater waits."""
from assetkit import *

stage(31)
sounds(footstepsoftwav=0.5)

inventory("inventorycopy32_5080", objects("inventoryobjects31_s31", {
    "objectredkey": icon("objectredkey_5090", caption="red key"),
    "objectbluekey": icon("objectbluekey_5084", caption="blue key"),
    "objectyellowkey": icon("objectyellowkey_5089", caption="yellow key"),
    "objectgumdrops": icon("objectgumdrops_5094", 22, caption="gumdrops",
                           states={f: "%d gumdrop%s" % (f - 1, "" if f == 2 else "s") for f in range(2, 23)}),
}, counter("objectminimonkeycopy32_5095")))

pickup("keypickip_4979", caption="red key")
pickup("keypickip2_5019", caption="blue key")
pickup("keypickip3_5021", caption="yellow key")
pickup("gumdroppickup_5040", caption="gumdrop")
for symbol in ["tinymonkeyallscene2b_5072", "tinymonkeyallscene2c_5073", "tinymonkeyallscene2e_5075"]:
    tiny_monkey(symbol)

# One arrow class per room it leads to; the arrows inside the gates are classes of their own.
ROOM_ARROWS = {1: "arrowdirection1copy27_4978", 2: "arrowdirection2copy27_4977", 3: "arrowdirection3a_4984",
               4: "arrowdirection4copy9_4982", 5: "arrowdirection5_4985", 6: "arrowdirection6_4986",
               7: "arrowdirection7_4983", 8: "arrowdirection8_5009", 9: "arrowdirection9_5008",
               10: "arrowdirection10_5010", 11: "arrowdirection111_5011", 12: "arrowdirection12_5012",
               14: "arrowdirection14nack_5017", 15: "arrowdirection15_5016", 16: "arrowdirection16_5018"}
GATE_ARROWS = {3: "arrowdirection3copy19_4974", 14: "arrowdirection14b_5006", 13: "arrowdirection13b_5015"}
for room, symbol in list(ROOM_ARROWS.items()) + list(GATE_ARROWS.items()):
    arrow(symbol, caption="to room %d" % room)

# The gates: each opens with its key and shows the arrow into the room behind it.
for symbol, colour, room in [("gateall1_4968", "red", 3), ("gateall2_4987", "blue", 14),
                             ("gateall3_5013", "yellow", 13)]:
    clip(symbol, 21, (200, 260), [hit(), place("direction2", GATE_ARROWS[room], (65, 80), frames=21)],
         labels={"open": 11}, box=ALL, caption="%s gate" % colour, states={1: colour, 21: "open", (2, 9): "won't open"})

# The gumdrop eater; its wish bubble shows while it refuses.
clip("gumallshow_5033", 23, (160, 40), box=ALL, caption="wants 20 gumdrops")
clip("gumdropsall_5023", 3, (180, 220), [place(None, "gumallshow_5033", (10, -50), frames=2), hit()],
     box=ALL, caption="gumdrop eater", states={3: "eating"})

# The maze: where each room's arrows stand and lead. Rooms 3 and 4 lie behind the red gate, 14 to 16
# behind the blue gate and 13 behind the yellow one: no free arrow leads into them from outside.
SLOTS = {"W": (10, 220), "E": (880, 220), "N": (445, 20), "S": (445, 430)}
MAZE = {
    1: {"E": 2, "S": 5}, 2: {"W": 1, "S": 6}, 3: {"W": 2, "E": 4}, 4: {"W": 3},
    5: {"N": 1, "E": 6, "S": 9}, 6: {"N": 2, "W": 5, "E": 7, "S": 10}, 7: {"W": 6, "E": 8, "S": 11},
    8: {"W": 7, "S": 12}, 9: {"N": 5, "E": 10}, 10: {"W": 9, "N": 6, "E": 11}, 11: {"W": 10, "N": 7, "E": 12},
    12: {"W": 11, "N": 8}, 13: {"W": 9}, 14: {"W": 10, "E": 15}, 15: {"W": 14, "E": 16}, 16: {"W": 15},
}
GATES = {2: ("redgate", "gateall1_4968"), 9: ("yellowgate", "gateall3_5013"), 10: ("bluegate", "gateall2_4987")}
KEYS = {12: ("redkey", "keypickip_4979"), 4: ("bluekey", "keypickip2_5019"), 16: ("yellowkey", "keypickip3_5021")}
GUMDROPS = {1: 1, 2: 1, 3: 2, 4: 2, 5: 1, 6: 1, 7: 1, 8: 1, 9: 1, 10: 1, 11: 1, 12: 1, 13: 2, 14: 1, 15: 1, 16: 2}
GUM_SPOTS = [(250, 300), (320, 440)]
TINY = {1: ("tinymonkeyallscene2b_5072", (150, 120)), 3: ("tinymonkeyallscene2c_5073", (150, 120)),
        5: ("tinymonkeyallscene2e_5075", (700, 60)), 7: ("tinymonkeyallscene_972", (150, 120)),
        8: ("tinymonkeyallscene2_973", (700, 60)), 11: ("tinymonkeyallscene3_976", (150, 120))}
NOOK = {14: ("tinymonkeyallscene_2copy3_1332", (150, 120)), 15: ("tinymonkeyallscene_2copy2_1301", (700, 60)),
        13: ("tinymonkeyallscene_2copy_1237", (150, 120)), 16: ("tinymonkeyallscene_2_927", (700, 60))}

clip("tinynook31_s31", 1, (960 * 16, 540),
     [in_room(room, place("tinymonkey%d" % (7 + k), cls, at)) for k, (room, (cls, at)) in enumerate(NOOK.items())])

# A sign in each room says which room it is.
for room in MAZE:
    clip("mazesign%02d_s31" % room, 1, (140, 40), box=ALL, caption="room %d" % room)

placements = [place("nook", "tinynook31_s31")]
gum = 0
for room, ways in MAZE.items():
    here = [place("sign%02d" % room, "mazesign%02d_s31" % room, (280, 30))]
    here += [place("r%02dto%02d" % (room, to), ROOM_ARROWS[to], SLOTS[slot]) for slot, to in ways.items()]
    if room in GATES:
        name, cls = GATES[room]
        here.append(place(name, cls, (560, 150)))
    if room in KEYS:
        name, cls = KEYS[room]
        here.append(place(name, cls, (650, 440)))
    for k in range(GUMDROPS[room]):
        gum += 1
        here.append(place("gumdrop%d" % gum, "gumdroppickup_5040", GUM_SPOTS[k]))
    placements.append(in_room(room, here))
placements.append(in_room(13, place("eater", "gumdropsall_5023", (400, 150))))
placements += [in_room(room, place("tinymonkey%d" % (k + 1), cls, at)) for k, (room, (cls, at)) in enumerate(TINY.items())]

rooms("scene31holder_s31", 16, placements)

container("scene31_4965", 17, holder="scene31holder_s31", room_of={f: max(1, f - 1) for f in range(1, 18)},
          labels={"maze%02d" % room: room + 1 for room in range(1, 17)}, inventory="inventorycopy32_5080")
