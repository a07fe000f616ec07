"""Small room pieces that several stages place: a locked wall door, a locked door that holds a key, step
controls that turn or pull the clip they sit in, press animations, and the water hotspot."""
from assetkit import *

# Stage 9's wall door: its own click rattles; another clip opens it from "unlock".
clip("walldoor_1917", 30, (200, 260), [hit()], labels={"unlock": 13}, box=(1, 29), caption="wall door",
     states={1: "shut", (2, 11): "won't open"})

# A locked door whose opening uncovers a key (stage 27's cliff door, stage 28's inner door): its own click
# rattles; another clip opens it from "open".
clip("keydoor_s27", 22, (200, 300), [hit(), place("key", "keypickupcopy12_4101", (70, 200), frames=22)],
     labels={"open": 11}, box=ALL, caption="locked door", states={1: "locked", 22: "open"})

# Press animations: a piece's click plays one, and it runs back to its frame 1.
clip("buttg_1702", 6, (20, 20))
clip("button01_3220", 6, (20, 20))

# Step controls: the pull control of the fitted levers (a press), and the step control of the lock squares.
clip("buttonlever_2951", 1, (60, 60), [hit()], box=ALL, caption="pull")
clip("Symbol20_4339", 1, (100, 100), [hit()], box=ALL, caption="turn")

# The water hotspot: the water poured into the clip that holds it.
clip("powerboxcopy_4116", 1, (80, 80), [hit()], box=ALL, caption="water spot")

# A silent press look: a lock square's click plays it, and it runs back to its frame 1.
clip("squarepress_s30", 6, (20, 20))

# A close-up panel's close and check buttons, as boxes that say what they do; the panel arms them.
clip("closebutton_s30", 1, (80, 80), box=ALL, caption="close")
clip("checkbutton_s30", 1, (160, 80), box=ALL, caption="check")
