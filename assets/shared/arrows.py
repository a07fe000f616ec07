"""Navigation arrows that several stages place: the numeric arrows of stages 1 to 12, and the arrows of
stages 18, 19, 21 and 22 that stand in a room holder (stages 17 and 20 have none of their own)."""
from assetkit import *

# Each stage's placement of an arrow says where it leads there; the caption here is for a placement that
# says nothing.
looks(STAGES_01_02)
for symbol, caption in [("arrowdirection1_1531", "another room"), ("arrowdirection_1014", "way on"),
                        ("arrowdirection2_924", "through the door"), ("arrowdirectionupstairsdracula_1052", "upstairs"),
                        ("arrowdirectiondraculadownstairs_1125", "downstairs")]:
    arrow(symbol, caption=caption)

looks(STAGES_03_04)
for symbol, caption in [("arrowdirectiontorhino3_1197", "to the rhino"), ("arrowdirection2caveman_1381", "to the cave"),
                        ("arrowdirection4caveman_1382", "way on")]:
    arrow(symbol, caption=caption)

looks(STAGES_05_08)
for symbol, caption in [("arrowdirection2_1495", "another room"), ("arrowdirection1_1644", "way back"),
                        ("arrowdirection3_1582", "way on"), ("arrowdirection3copy2_1882", "way on")]:
    arrow(symbol, caption=caption)

looks(STAGES_09_12)
for symbol, caption in [("arrowdirection1copy3_2028", "way back"), ("arrowdirection2copy4_2001", "another room"),
                        ("arrowdirection3copy3_2029", "another room"), ("arrowdirection4copy_2220", "another room"),
                        ("arrowdirection2b_2132", "way back"), ("arrowdirection2copy5_2063", "way on"),
                        ("arrowdirection1copy7_2323", "down the sewer")]:
    arrow(symbol, caption=caption)

# Stages 13 on: the room-holder arrows of stages 18, 19, 21 and 22, each to one room frame.
looks(DEFAULT)
for symbol in ["arrowdirection2copy14_3043", "arrowdirection1copy14_3165", "arrowdirection3copy8_3162",
               "arrowdirection4copy4_3170", "arrowdirection1copy16_3449", "arrowdirection5_3653",
               "arrowdirection6_3654"]:
    arrow(symbol, caption="go this way")
