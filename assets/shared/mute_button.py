"""The mute button: GameRoot's, shown from the title to the menu, and the one that stage 42's scene
container holds as its own. The menus bind it."""
from assetkit import *

# The indicator stands beside the tap area, so that what it says is in sight.
clip("mutebuttonall_306", 1, (110, 40), [place("mutte", "muteindicator", (72, 0, 38, 40)),
                                         hit((0, 0, 70, 40), name="mutebutton")], caption="sound on or off")
clip("muteindicator", 2, (38, 40), box=ALL, caption="", states={1: "on", 2: "muted"})
