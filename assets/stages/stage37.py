"""Stage 37: the castle and the headless knight. Three stones open the stone slots that hold his head; the
third lies behind the wall door, which opens on a pattern of eight squares. The jar catches the cricket
for the lizard, the rope goes down the well, the cane sends the hobo off and uncovers the key, and the
key opens the cage in front of the lizard, whose way leads on to the knight."""
from assetkit import *

stage(37)
sounds(footstepsoftwav=0.5)

# Ten slots and the counter in a row that stops short of the big monkey.
inventory("inventorycopy38_6169", objects("inventoryobjects37_s37", {
    "objectcane": icon("objectcane_6178", caption="cane"),
    "objectjar": icon("objectjarempty_6179", caption="empty jar"),
    "objectcricket": icon("objectcricket_6180", caption="cricket"),
    "objectrope": "objectrope_2118",
    "objectkey": "objectcoffingkey_5973",
    "objectstone1": "objectstone1_2111",
    "objectstone2": "objectstone2_2116",
    "objectstone3": "objectstone3_2121",
    "objectknighthead": icon("objectknighthead_6181", caption="knight's head"),
}, counter("objectminimonkeycopy38_6184"), slot=narrow_slots))

# The arrows: four stand in the rooms, two inside the holders that open their way.
arrows({"arrowdirectioncastle01_6007": "to the cricket", "arrowdirectioncastle02_6004": "to the hobo",
        "arrowdirectioncastle03_6036": "to the well", "arrowdirectioncastle04c_6099": "back to the lizard",
        "arrowdirectioncastle04b_6035": "to the lizard", "arrowdirectioncastle05_6058": "to the headless knight"})

pickups({"ROPEPICKUP_6059": "rope", "canepickup_6065": "cane", "jatpickup_6066": "empty jar",
         "stone1pickup_6167": "stone 1", "stone2pickup_6168": "stone 2", "stone3pickup__6120": "stone 3",
         "knightheadpickup_6001": "knight's head"})

# The cricket waits to be caught in the jar; caught, it is gone into the inventory.
clip("cricketallshow_6063", 25, (120, 100))
clip("cricketpickup_6061", 3, (120, 100), [place(None, "cricketallshow_6063", (0, 0, 120, 100), frames=2), hit()],
     box=(1, 2), caption="cricket")

# The characters take their item on frame 1 only: a tap while they test or refuse finds no hit area.
clip("lizardallscene_6037", 119, (200, 180),
     [hit(), place("direction2", "arrowdirectioncastle05_6058", (120, 40), frames=119)],
     box=(1, 118), shapes=[(119, (0, 120, 100, 60))], caption="lizard", states={119: "fed"})
clip("hoboallscene_6131", 102, (180, 280), [hit(), place("key", "keypickup2copy_5950", (60, 200), frames=102)],
     box=ALL, caption="hobo", states={1: "waiting", 102: "leaning on his cane"})
clip("knightallshow_6163", 35, (200, 300))
clip("knightall2_6151", 3, (200, 300), [place(None, "knightallshow_6163", (0, 0, 200, 300), frames=2), hit()],
     box=ALL, caption="headless knight", states={3: "head on"})

# The well takes the rope; the cage door takes the key and swings aside, uncovering the lizard behind it.
# Locked, the cage door is its tap area, under which the lizard waits (so his waiting frame names no
# state: none can be seen behind the door).
clip("well_6029", 2, (220, 240), [hit(), place("direction2", "arrowdirectioncastle04b_6035", (75, 60), frames=2)],
     box=ALL, caption="well", states={1: "dry", 2: "rope down"})
clip("cagedoorg_6032", 19, (260, 280),
     [hit(), place("direction2", "arrowdirectioncastle04b_6035", (-80, 90), frames=19)],
     labels={"unlock": 10}, box=(2, 18), shapes=[(19, (0, 0, 20, 280))], caption="cage door",
     states={1: "locked", 19: "open", (2, 8): "won't open"})

# The on/off grid: eight squares and the wall door, which holds stone 3.
for k, symbol in enumerate(["square1_6128", "square2copy_6129", "square3_6130", "square4_6121", "square5_6124",
                            "square6_6125", "square7_6126", "square8_6127"]):
    clip(symbol, 2, (70, 70), [hit(frames=(1, 2))], box=ALL, caption="square %d" % (k + 1),
         states={1: "off", 2: "on"})
clip("wallfoorg_6100", 30, (200, 300), [hit(), place("stone3", "stone3pickup__6120", (70, 200), frames=30)],
     labels={"unlock": 11}, box=ALL, caption="wall door", states={1: "shut", 30: "open", (2, 9): "won't open"})
clip("gridclue_s37", 1, (420, 90), box=ALL, caption="wall door: squares 1, 3, 4, 6 and 8 on, the others off")

# The stone slots take a stone a click while they wait (frames 1 to 3), then open on the knight's head.
clip("stoneplaceall_5996", 16, (240, 160), [hit(frames=(1, 3)),
                                            place("head", "knightheadpickup_6001", (90, 50), frames=16)],
     box=ALL, caption="stone slots", states={1: "none of three stones", 2: "one of three stones", 3: "two of three stones", 16: "open"})

MONKEY = "tinymonkeyallscene2copy4_1996"
rooms("scene37holder_s37", 5, [
    # castle01 (frame 2): the jar, the cane, stone 1, the cricket and the clue to the grid.
    in_room(1, [place("gridclue", "gridclue_s37", (280, 40)),
                place("jar", "jatpickup_6066", (160, 440)),
                place("stone1", "stone1pickup_6167", (320, 440)),
                place("cane", "canepickup_6065", (480, 440)),
                place("cricket", "cricketpickup_6061", (560, 220)),
                place("arrow1to2", "arrowdirectioncastle02_6004", (880, 220))]),
    # castle02 (frame 3): the hobo with the key, the rope, the grid and the wall door.
    in_room(2, [place("hobo", "hoboallscene_6131", (40, 180)),
                place("rope", "ROPEPICKUP_6059", (260, 450)),
                [place("square%d" % (k + 1), symbol, (250 + 85 * (k % 4), 90 + 90 * (k // 4)))
                 for k, symbol in enumerate(["square1_6128", "square2copy_6129", "square3_6130", "square4_6121",
                                             "square5_6124", "square6_6125", "square7_6126", "square8_6127"])],
                place("walldoor", "wallfoorg_6100", (620, 60)),
                place("arrow2to1", "arrowdirectioncastle01_6007", (10, 70)),
                place("arrow2to3", "arrowdirectioncastle03_6036", (860, 60))]),
    # castle03 (frame 4): stone 2 and the well, the only way down to castle04.
    in_room(3, [place("stone2", "stone2pickup_6168", (200, 450)),
                place("well", "well_6029", (400, 160)),
                place("arrow3to2", "arrowdirectioncastle02_6004", (10, 220))]),
    # castle04 (frame 5): the lizard behind the cage door; fed, he shows the only way on to castle05.
    in_room(4, [place("lizard", "lizardallscene_6037", (380, 230)),
                place("cagedoor", "cagedoorg_6032", (350, 180)),
                place("arrow4to3", "arrowdirectioncastle03_6036", (10, 220))]),
    # castle05 (frame 6): the stone slots and the knight.
    in_room(5, [place("stoneslots", "stoneplaceall_5996", (120, 240)),
                place("knight", "knightall2_6151", (480, 110)),
                place("arrow5to4", "arrowdirectioncastle04c_6099", (10, 220))]),
    tiny_monkeys(MONKEY, [(1, 20, 470), (1, 880, 20), (2, 300, 20), (2, 560, 470), (3, 880, 20), (3, 20, 470),
                          (4, 880, 20), (4, 600, 470), (5, 880, 20), (5, 400, 470)]),
])

container("scene37_5993", 6, holder="scene37holder_s37", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 5},
          labels={"castle01": 2, "castle02": 3, "castle03": 4, "castle04": 5, "castle05": 6},
          inventory="inventorycopy38_6169")
