"""The stage HUD: a strip at the top left of every stage frame, the leave-stage question in the middle,
and the stage-complete overlay, which covers the whole stage; the strip lies above it and stays
reachable."""
from assetkit import *
from tables import HINT_BUTTONS, MUSIC_BUTTONS, STAGE_TRACKS, STAGES

FULL = (0, 0, 960, 640)
STAGE_FRAMES = ("scene01", "scene%02d" % STAGES)


def look_button(symbol, size, caption, look="menulook"):
    return clip(symbol, 1, size, [place("stagebutton", look, (0, 0) + tuple(size))], caption=caption)


clip("QualityButtonWalkthrough_1020", 3, (80, 40), box=ALL, caption="")
look_button("menubuttonall_1023", (80, 40), "leave the stage")
clip("quitscreenall", 2, (960, 640), [place(None, "yesbuttonall1_1027", (320, 350, 140, 60), frames=2),
                                      place(None, "yesbuttonall2_1031", (500, 350, 140, 60), frames=2)],
     shapes=[(2, (280, 200, 400, 240))], caption="Leave the stage?")
look_button("yesbuttonall1_1027", (140, 60), "yes, back to the stage select")
look_button("yesbuttonall2_1031", (140, 60), "no, stay in the stage")
clip("celebrationTQLWORLDcopy_392", 2, (960, 640), [place(None, "Symbol23_395", (380, 420, 200, 70), frames=2),
                                                    place(None, "dingallcopy3_405", (440, 130, 80, 80), frames=2)],
     shapes=[(2, FULL)], caption="Stage complete!")
look_button("Symbol23_395", (200, 70), "back to the stage select")
clip("dingallcopy3_405", 20, (80, 80), box=ALL, caption="ding")
clip("monkeyroll_1015", 21)
for symbol in ["backbutt_1011", "backbuttcopy7_2025", "backbuttcopy11_2357"]:
    clip(symbol, 4, (60, 30), box=ALL)
for symbol in MUSIC_BUTTONS.values():
    clip(symbol, 3, (50, 40), [hit(frames=(1, 2))], box=ALL, caption="music", states={1: "on", 2: "off"})
for s, symbol in enumerate(HINT_BUTTONS, 1):
    look_button(symbol, (80, 40), "walkthrough of stage %d" % s, look="QualityButtonWalkthrough_1020")

extend("GameRoot", [
    place(None, "menubuttonall_1023", (10, 10, 80, 40), frames=STAGE_FRAMES, depth=965),
    place("celebrations", "celebrationTQLWORLDcopy_392", FULL, frames="menu", depth=960),
    place("celebrations", "celebrationTQLWORLDcopy_392", FULL, frames=STAGE_FRAMES, depth=960),
    place("quitscreen", "quitscreenall", FULL, frames=STAGE_FRAMES, depth=970),
    [[place(None, HINT_BUTTONS[s - 1], (100, 10, 80, 40), frames="scene%02d" % s, depth=966),
      place(None, MUSIC_BUTTONS[STAGE_TRACKS[s - 1]], (190, 10, 50, 40), frames="scene%02d" % s, depth=967)]
     for s in range(1, STAGES + 1)],
])
