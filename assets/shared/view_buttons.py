"""The buttons of close-up views that say what they do: the close button and the check button. The
view's panel arms them by their instance names (`crossbutton`, `playnowbutton` and the like)."""
from assetkit import *

clip("viewclose_s25", 1, (80, 80), box=ALL, caption="close")
clip("viewcheck_s25", 1, (160, 70), box=ALL, caption="check")
