"""Navigation arrows that several stages place."""
from assetkit import *

looks(STAGES_01_02)
arrow("arrowdirection1_1531")

looks(STAGES_05_08)
for symbol in ["arrowdirection2_1495", "arrowdirection1_1644", "arrowdirection3_1582"]:
    arrow(symbol)

looks(STAGES_09_12)
for symbol in ["arrowdirection1copy3_2028", "arrowdirection2copy4_2001", "arrowdirection3copy3_2029",
               "arrowdirection4copy_2220"]:
    arrow(symbol)
