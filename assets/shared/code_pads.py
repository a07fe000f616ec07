"""The code pads of stages 5 and 12: close-up panels with their dials and the key that tries them.
Another stage may show one as its own close-up view; its pieces come with it."""
from assetkit import *

# Each dial of a pad shows a digit, 0 on its frame 1.
DIGITS = {k: str(k - 1) for k in range(1, 11)}

# Stage 5's pad: three star dials and the space bar.
clip("buttlook05", 1, (20, 20), caption="")
for symbol in ["buttonallstars_1524", "buttonallstars2_1526", "buttonallstars3_1527"]:
    clip(symbol, 11, (120, 120), [place("butt", "buttlook05", (0, 0, 20, 20), frames=(1, 11)), hit(frames=(1, 10))],
         box=ALL, caption="dial", states=DIGITS)
clip("buttonallspacebar_1528", 11, (200, 80), [place("butt", "buttlook05", (0, 0, 20, 20), frames=(1, 11)), hit()],
     box=ALL, caption="try the code", states={2: "pressed", (3, 10): "wrong code"})
clip("crossbutton05", 1, (60, 60), caption="")  # a cross that does nothing draws nothing: the close control closes
closeup("puzzleall_1519", (800, 460), caption="code pad", children=[
    place("dial1", "buttonallstars_1524", (100, 120, 120, 120)),
    place("dial2", "buttonallstars2_1526", (340, 120, 120, 120)),
    place("dial3", "buttonallstars3_1527", (580, 120, 120, 120)),
    place("spacebar", "buttonallspacebar_1528", (300, 320, 200, 80)),
    place("crossbutton", "crossbutton05", (620, 10, 60, 60))], close=(700, 10, 80, 60))

# Stage 12's pad: four dials and the enter key.
dials = ["buttonallstars01_2364", "buttonallstars02_2368", "buttonallstars03_2369", "buttonallstars04_2370"]
for symbol in dials:
    clip(symbol, 11, (100, 100), [hit(frames=(1, 11))], box=ALL, caption="dial", states=DIGITS)
clip("buttonallspacebarcopy2_2366", 11, (300, 80), [hit()], box=ALL, caption="enter",
     states={2: "pressed", (3, 10): "wrong code"})
closeup("puzzleallcopy2_2359", (960, 540), caption="code pad", children=[
    [place("dial%d" % (k + 1), symbol, (230 + 130 * k, 160)) for k, symbol in enumerate(dials)],
    place("enter", "buttonallspacebarcopy2_2366", (330, 320))], close=(860, 20, 80, 80))
