"""Navigation arrows that several stages place."""
from assetkit import *

# An arrow that stages place at either edge says only that it leads on to another room.
looks(STAGES_01_02)
arrow("arrowdirection1_1531", "another room")

looks(STAGES_05_08)
for symbol, caption in [("arrowdirection2_1495", "another room"), ("arrowdirection1_1644", "way back"),
                        ("arrowdirection3_1582", "way on")]:
    arrow(symbol, caption)

looks(STAGES_09_12)
for symbol, caption in [("arrowdirection1copy3_2028", "way back"), ("arrowdirection2copy4_2001", "another room"),
                        ("arrowdirection3copy3_2029", "another room"), ("arrowdirection4copy_2220", "another room")]:
    arrow(symbol, caption)
