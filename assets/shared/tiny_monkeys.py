"""The tiny monkeys that several stages hide: one class, many places. Every tiny monkey of stages 1 to
12 is here, so that any later stage may hide one where its placement has the depth the class expects."""
from assetkit import *

looks(STAGES_01_02)
tiny_monkey("tinymonkeyallscene_972", wave="tinymonkeyallwave_929")
tiny_monkey("tinymonkeyallscene2_973", wave="tinymonkeyalljump_975")
tiny_monkey("tinymonkeyallscene3_976", wave="tinymonkeyallwave_929")
tiny_monkey("tinymonkeyallscene_2_927", wave="tinymonkeyalljump_975")

looks(STAGES_03_04)
tiny_monkey("tinymonkeyallscene_4_1158")
for symbol, wave in [("tinymonkeyallscene_2copy_1237", "tinymonkeyallwave_929"),
                     ("tinymonkeyallscene_2copy2_1301", "tinymonkeyalljump_975"),
                     ("tinymonkeyallscene_2copy3_1332", "tinymonkeyallwave_929"),
                     ("tinymonkeyallscene_2copy4_1350", "tinymonkeyalljump_975"),
                     ("tinymonkeyallscene_3_1367", "tinymonkeyallwave_929")]:
    tiny_monkey(symbol, wave)

looks(STAGES_05_08)
clip("tinymonkeyallwavecopy7_1443", 51, (50, 50))
tiny_monkey("tinymonkeyallscene2_1472", wave="tinymonkeyallwavecopy7_1443")
tiny_monkey("tinymonkeyallscene3copy2_1732", wave="tinymonkeyallwavecopy7_1443")

looks(STAGES_09_12)
tiny_monkey("tinymonkeyallscene2copy4_1996")
tiny_monkey("tinymonkeyallscene_2copy12_2042")
