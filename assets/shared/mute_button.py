"""The mute button: GameRoot's, shown from the title to the menu, and the one that stage 42's scene
container holds as its own. The menus bind it."""
from assetkit import *

clip("mutebuttonall_306", 1, (60, 50), [place("mutte", "muteindicator", (0, 0, 60, 50)), hit(name="mutebutton")])
clip("muteindicator", 2, (60, 50), box=ALL)
