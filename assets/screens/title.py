"""The title: the intro puzzle, the game-site link, and the splash animation."""
from assetkit import *

FULL = (0, 0, 960, 640)


def look_button(symbol, size, caption, frames=1, look="menulook", look_frames=None):
    """A button class whose whole box is its look clip `stagebutton`."""
    return clip(symbol, frames, size, [place("stagebutton", look, (0, 0) + tuple(size), frames=look_frames or (1, frames))],
                caption=caption)


clip("titleintro", 1, (960, 640), [
    place("logo", "logoall_407", (330, 110, 300, 200)),
    place("gopickup", "gopickup_412", (130, 400, 100, 100)),
    place("inventoryg", "inventorytutorial_415", FULL),
    place("backbutton", "MASTERbuttonbacklongcopy_463", (20, 20, 120, 44)),
])
clip("logoall_407", 80, (300, 200), [hit()], labels={"unlock": 10}, box=ALL, caption="the title",
     states={(1, 9): "locked", (10, 80): "opening"})
clip("gopickup_412", 2, (100, 100), [hit()], box=1, caption="the go item")
# Closed, the bag sits in the corner and the item holder lies off screen; open, the panel shows it.
clip("inventorytutorial_415", 3, (960, 640), [
    place("backpack", "backpackall", (640, 500, 100, 40), frames=(1, 3)),
    place("backbutt2", "plainbutton", (170, 510, 60, 30), frames=(2, 3)),
    place("objects", "introobjects", (0, 1000, 960, 640), frames=(1, 3), keys={2: FULL}),
    place("circleflash", "circleflash_1007", (640, 430, 100, 60), frames=(1, 3)),
    hit((640, 540, 100, 90)),
    hit((640, 540, 100, 90), name="playnowbutton2", frames=(2, 3)),
], shapes=[((2, 3), (160, 500, 470, 130))], caption="bag", states={1: "closed", (2, 3): "open"})
clip("introobjects", 1, (960, 640), [place("objectgo", "objectgo_427", (300, 520, 90, 90))])
clip("objectgo_427", 2, (90, 90), [place("butt", "plainbutton", (5, 60, 80, 25), frames=2), hit(frames=2)], box=2,
     caption="the go item")
# The bag's art and a plain button that no code drives draw nothing: the bag's button says "bag".
clip("backpackall", 12, (100, 40), caption="")
clip("plainbutton", 1, (60, 30), caption="")
# Its tap sends the intro, which has one frame, back to that frame: nothing moves, and its words say so.
clip("MASTERbuttonbacklongcopy_463", 1, (120, 44), [hit()], box=ALL, caption="back (the game starts here)")
clip("logoani_470", 56, (400, 300), box=ALL, caption="monkey stages")
look_button("buttonurl_2", (130, 34), "the game's site")
# The look of most buttons: it says nothing of its own, the button it is the face of does.
clip("menulook", 3, (100, 50), box=ALL, caption="")

extend("GameRoot", [
    place(None, "buttonurl_2", (700, 4, 130, 34), frames=(1, 2), depth=940),
    place(None, "titleintro", FULL, frames=2, depth=900),
    place(None, "logoani_470", (280, 170, 400, 300), frames="splash", depth=900),
])
