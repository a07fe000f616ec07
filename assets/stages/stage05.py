"""Stage 5: the nursery. The toddler wants his teddy; the box's lock is a close-up of three dials."""
from assetkit import *

stage(5, style=STAGES_05_08)
R = in_room

# The inventory: the key icon is shared.
inventory("inventorycopy4_1498", objects("objects05", {
    "objectnailfile": icon("objectnailfile_1502"),
    "objectkey": "objectkey_1507",
    "objectcoathanger": icon("objectcoathanger_1508"),
    "objectteddy": icon("objectteddy_1510"),
}, counter("objectminimonkeycopy3_1511")))

# The close-up of the box's lock is the shared code pad `puzzleall_1519`; its code is written in the box's
# room.
clue("boxclue_s5", "box code: 7, 6, 4", (240, 44))

# Room objects and the pickups they hold.
pickup("Nailfile_1479", 9)
pickup("coatpiikcup_1428", 6, caption="coat hanger")
pickup("tedyypickup_1450", 11, caption="teddy")
clip("box_1477", 18, (200, 150), [hit(), place("nailfile", "Nailfile_1479", (70, 40, 60, 60), frames=18)], box=ALL,
     states={1: "locked", 18: "open"})
clip("cabinetall_1459", 31, (200, 250), [hit(), place("key", "keypickup_1462", (70, 90, 60, 60), frames=31)],
     labels={"unlock": 10}, box=ALL, states={1: "locked", 31: "open", (2, 8): "won't open"})
clip("doorall_1424", 26, (200, 380), [hit(), place("coathanger", "coatpiikcup_1428", (70, 150, 60, 60), frames=26)],
     labels={"unlock": 10}, box=ALL, states={1: "locked", 26: "open"})
clip("bad_1447", 42, (260, 200), [hit(), place("teddy", "tedyypickup_1450", (100, 20, 60, 60), frames=42)],
     labels={"get": 10}, box=ALL, caption="bed", states={(2, 7): "nothing happens", (10, 42): "coat hanger used"})
clip("ballg_1465", 20, (80, 80), [hit(frames=1), hit(frames=14)], box=ALL)
clip("kttlemove_1468", 14, (120, 100), [hit()], box=ALL, caption="kettle")
clip("toddler_1480", 27, (180, 300), [hit()], box=ALL, states={27: "has the teddy"})

rooms("roomholder05", 2, [
    R(1, [place("cabinet", "cabinetall_1459", (100, 120, 200, 250)),
          place("kettle", "kttlemove_1468", (350, 400, 120, 100)),
          place("ball", "ballg_1465", (520, 420, 80, 80)),
          place("toddler", "toddler_1480", (520, 120, 180, 300))]),
    R(2, [place("box", "box_1477", (120, 300, 200, 150)),
          place("door", "doorall_1424", (380, 80, 200, 380)),
          place("bed", "bad_1447", (620, 150, 260, 200)),
          place(None, "boxclue_s5", (100, 200))]),
    [R(r, place("tinymonkey%d" % (k + 1), "tinymonkeyallscene2_1472", (x, y, 50, 50))) for k, (r, x, y) in enumerate([
        (1, 20, 80), (1, 300, 30), (1, 880, 30), (1, 420, 250), (1, 20, 460),
        (2, 20, 80), (2, 350, 20), (2, 620, 20), (2, 880, 120), (2, 20, 460)])],
])

container("scene05_1421", 4, holder="roomholder05", room_of={2: 1, 3: 2, 4: 2}, labels={"puzzle": 4},
          inventory="inventorycopy4_1498", children=[
              place("direction2", "arrowdirection2_1495", (870, 250, 80, 80), frames=2, caption="to the bed"),
              place("direction1", "arrowdirection1_1531", (10, 250, 80, 80), frames=3, caption="to the toddler"),
              place("puzzle", "puzzleall_1519", (80, 40, 800, 460), frames=4)])
