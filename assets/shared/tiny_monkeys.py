"""The tiny monkeys that several stages hide: one class, many places."""
from assetkit import *

looks(STAGES_01_02)
tiny_monkey("tinymonkeyallscene_972", wave="tinymonkeyallwave_929")
tiny_monkey("tinymonkeyallscene2_973", wave="tinymonkeyalljump_975")
tiny_monkey("tinymonkeyallscene3_976", wave="tinymonkeyallwave_929")
tiny_monkey("tinymonkeyallscene_2_927", wave="tinymonkeyalljump_975")

looks(STAGES_05_08)
clip("tinymonkeyallwavecopy7_1443", 51, (50, 50))
tiny_monkey("tinymonkeyallscene2_1472", wave="tinymonkeyallwavecopy7_1443")

looks(STAGES_09_12)
tiny_monkey("tinymonkeyallscene2copy4_1996")
tiny_monkey("tinymonkeyallscene_2copy12_2042")
