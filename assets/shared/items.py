"""Items that several stages share: their inventory icons, the icons' look clips and the key pickup."""
from assetkit import *

looks(STAGES_05_08)
clip("iconbutt05", 1, (20, 20))
icon("objectkey_1507")
icon("objectlever_1632")
pickup("keypickup_1462", 9)

looks(STAGES_09_12)
clip("iconbutt_s9", 1, (80, 80))
icon("objectaxe_2117")
