"""The classes every stage may place: the hit area, the inventory flash, the tiny monkeys' runs; the
effects many stages play."""
from assetkit import *

# A hit area is a clickable box; a class scales it onto the rectangle it gives. It says nothing of its
# own: it stands for the clip that holds it.
clip("hitarea", 1, (100, 100), box=ALL, caption="")
# The hit area that closes a close-up view says so.
clip("closehitarea", 1, (100, 100), box=ALL, caption="close")

clip("circleflash_1007", 12, (100, 60))
clip("tinymonkeyallwave_929", 51, (50, 50))
clip("tinymonkeyalljump_975", 32, (50, 50))

sounds({"pop": 0.3, "ding2": 0.8, "rattle": 0.6, "screw": 0.5, "unlock": 0.8, "lever": 0.6, "footstep": 0.7,
        "scaryfadeout": 5.0, "yey1": 1.5},
       **{"mm%02d" % n: 1.0 for n in list(range(1, 13)) + [15]})
sounds({"gong": 0.5, "GRAVELFOOTSTEPGOODwav": 0.5, "fallin": 0.5, "branchwav": 0.5, "splatsoftwav": 0.5,
        "splat": 0.5, "LEVERfadeoutwav": 0.5, "platformmovingwav": 0.5, "rattlewav": 0.6, "screwwav": 0.5,
        "rubbingrocksoundveryshortwav": 0.5, "swordswingwav": 0.5})
