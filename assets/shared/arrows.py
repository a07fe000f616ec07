"""Navigation arrows that several stages place: the numeric arrows of stages 1 to 12, and the arrows of
stages 18, 19, 21 and 22 that stand in a room holder (stages 17 and 20 have none of their own)."""
from assetkit import *

looks(STAGES_01_02)
for symbol in ["arrowdirection1_1531", "arrowdirection_1014", "arrowdirection2_924",
               "arrowdirectionupstairsdracula_1052", "arrowdirectiondraculadownstairs_1125"]:
    arrow(symbol)

looks(STAGES_03_04)
for symbol in ["arrowdirectiontorhino3_1197", "arrowdirection2caveman_1381", "arrowdirection4caveman_1382"]:
    arrow(symbol)

looks(STAGES_05_08)
for symbol in ["arrowdirection2_1495", "arrowdirection1_1644", "arrowdirection3_1582", "arrowdirection3copy2_1882"]:
    arrow(symbol, caption="go this way")

looks(STAGES_09_12)
for symbol in ["arrowdirection1copy3_2028", "arrowdirection2copy4_2001", "arrowdirection3copy3_2029",
               "arrowdirection4copy_2220", "arrowdirection2b_2132", "arrowdirection2copy5_2063",
               "arrowdirection1copy7_2323"]:
    arrow(symbol, caption="go this way")

# Stages 13 on: the room-holder arrows of stages 18, 19, 21 and 22, each to one room frame.
looks(DEFAULT)
for symbol in ["arrowdirection2copy14_3043", "arrowdirection1copy14_3165", "arrowdirection3copy8_3162",
               "arrowdirection4copy4_3170", "arrowdirection1copy16_3449", "arrowdirection5_3653",
               "arrowdirection6_3654"]:
    arrow(symbol, caption="go this way")
