"""The stage-complete clip of stages 1 to 4, which the HUD's code drives: its button on frame 2."""
from assetkit import *

clip("celebrationTQLstage0002_982", 2, (960, 640), [hit((380, 420, 200, 70), frames=2)],
     shapes=[(2, (160, 100, 640, 440))])
