"""GameRoot: the screen, the frame map of screens and stages, the music tracks, the big monkey's place and
the leftover root inventory of the splash."""
from assetkit import *
from tables import ROOT_FRAMES, SCREEN_LABELS, STAGE_FRAMES, TRACKS

screen(960, 640, fps=30)
sounds({sound: seconds for _, sound, seconds in TRACKS})

labels = dict(SCREEN_LABELS, **{"scene%02d" % n: f for n, f in enumerate(STAGE_FRAMES, 1)})
clip("GameRoot", ROOT_FRAMES, (960, 640), [
    place("mastermonkey", "MasterMonkey_8", (770, 410, 170, 225), frames=(2, ROOT_FRAMES), depth=9000),
    place("inventory", "inventory_310", (20, 570, 300, 60), frames="splash", depth=8990),
], labels=labels)

clip("inventory_310", 70, (300, 60), [place("cross", "inventorycross_311", (260, 10, 40, 40), frames=(1, 70)),
                                      place("ball", "inventoryball_312", (10, 10, 40, 40), frames=(1, 70))], box=ALL)
clip("inventorycross_311", 1, (40, 40), box=ALL)
clip("inventoryball_312", 1, (40, 40), box=ALL)
