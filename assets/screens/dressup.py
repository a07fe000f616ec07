"""The dress-up: the big monkey with its pose clip and hat layers, the monkey choice and the hat choice."""
from assetkit import *
from tables import HAT_BUTTONS

sounds(squeak=0.3, buttonpressing=0.4)

# The seven kinds, by the big monkey's kind frame and by the frame of the monkey choice circle.
KINDS = ["large", "toddler", "baby", "old", "girl", "boy", "grandma"]
CIRCLE_KINDS = ["large", "girl", "old", "toddler", "baby", "boy", "grandma"]

# The big monkey: its pose `sadmonkey` and the nested layers that hold the hat; its kind shows at its foot.
clip("MasterMonkey_8", 7, (180, 260), [place("sadmonkey", "sadmonkey_9", (20, 62, 140, 168), frames=(1, 7)),
                                       place("hatlayer", "masterhatlayer_14", (40, 0, 100, 60), frames=(1, 7))], box=ALL,
     caption="", states={k + 1: kind + " monkey" for k, kind in enumerate(KINDS)})
# Its pose shows as a word, since there is no picture of it.
clip("sadmonkey_9", 21, (140, 168), box=ALL, caption="your monkey", states={k: "pose %d" % k for k in range(1, 22)})
clip("masterhatlayer_14", 2, (100, 60), [place("head", "masterhead_15", (0, 0, 100, 60))])
clip("masterhead_15", 1, (100, 60), [place("brow", "masterbrow_16", (0, 0, 100, 60))])
clip("masterbrow_16", 1, (100, 60), [place("hatpin", "masterhatpin_17", (0, 0, 100, 60))])
clip("masterhatpin_17", 1, (100, 60), [place("hat", "MASTERHAT_18", (0, 0, 100, 60))])
clip("MASTERHAT_18", 31, (100, 60), box=(2, 31), caption="your hat", states={k + 1: "hat %d" % k for k in range(1, 31)})


def look_button(symbol, size, look, look_frames, caption, name="stagebutton"):
    """A button whose whole box is its look clip, which says nothing of its own."""
    clip(symbol, 1, size, [place(name, look, (0, 0) + tuple(size))], caption=caption)
    clip(look, look_frames, size, box=ALL, caption="")


# The monkey choice: seven buttons round a circle, one class each so that each says its kind; the
# middle of the circle says which kind is chosen.
circle = [(250, 0), (399, 72), (435, 232), (332, 361), (168, 361), (65, 232), (101, 72)]
for kind in CIRCLE_KINDS:
    clip(kind + "monkeybutton", 1, (100, 100), box=ALL)
clip("monkeychoicecirle_850", 7, (600, 480),
     [place("button" + ("" if k == 0 else str(k + 1)), CIRCLE_KINDS[k] + "monkeybutton", (x, y, 100, 100), frames=(1, 7))
      for k, (x, y) in enumerate(circle)],
     shapes=[((1, 7), (250, 200, 100, 80))], caption="chosen monkey",
     states={k + 1: kind + " monkey" for k, kind in enumerate(CIRCLE_KINDS)})
look_button("Nextbuttonall2_846", (160, 60), "Nextbuttonall2look_847", 3, "next: choose a hat", name="mainmenubutton")
look_button("Nextbuttonall_854", (160, 60), "Nextbuttonalllook_855", 2, "next: to the stages", name="mainmenubutton")

# The dress-up buttons of the menu.
look_button("Monkeychoicebutton_472", (180, 50), "Monkeychoicebuttonall_473", 3, "choose a monkey")
look_button("Hatchoicebutton_477", (180, 50), "Hatchoicebuttonall_478", 3, "choose a hat")
clip("dressupbuttons_471", 1, (180, 110), [place("monkeychoicebutton", "Monkeychoicebutton_472", (0, 0, 180, 50)),
                                           place("hatchoicebutton", "Hatchoicebutton_477", (0, 60, 180, 50))])

# The hat choice: thirty buttons in five rows of six.
for k, symbol in enumerate(HAT_BUTTONS, 1):
    clip(symbol, 1, (100, 80), [place("stagebutton", "hatbuttonlook_857", (0, 0, 100, 80))], caption="hat %d" % k)
clip("hatbuttonlook_857", 2, (100, 80), box=ALL, caption="")

extend("GameRoot", [
    place("monkeychoicecirle", "monkeychoicecirle_850", (40, 60, 600, 480), frames="monkeychoice", depth=600),
    place("nextbuttonall2", "Nextbuttonall2_846", (760, 40, 160, 60), frames="monkeychoice", depth=601),
    place("dressupbuttons", "dressupbuttons_471", (760, 150, 180, 110), frames="menu", depth=990),
    place("nextbuttonall", "Nextbuttonall_854", (760, 40, 160, 60), frames=("hatchoice", 36), depth=640),
    [place("hat%02dbutton" % (k + 1), symbol, (40 + 115 * (k % 6), 40 + 100 * (k // 6), 100, 80),
           frames=("hatchoice", 36), depth=610 + k) for k, symbol in enumerate(HAT_BUTTONS)],
])
