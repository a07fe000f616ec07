"""The dress-up: the big monkey with its pose clip and hat layers, the monkey choice and the hat choice."""
from assetkit import *
from tables import HAT_BUTTONS

sounds(squeak=0.3, buttonpressing=0.4)

# The big monkey: its pose `sadmonkey` and the nested layers that hold the hat.
clip("MasterMonkey_8", 7, (180, 260), [place("sadmonkey", "sadmonkey_9", (20, 70, 140, 180), frames=(1, 7)),
                                       place("hatlayer", "masterhatlayer_14", (40, 0, 100, 60), frames=(1, 7))], box=ALL)
clip("sadmonkey_9", 21, (140, 180), box=ALL)
clip("masterhatlayer_14", 2, (100, 60), [place("head", "masterhead_15", (0, 0, 100, 60))])
clip("masterhead_15", 1, (100, 60), [place("brow", "masterbrow_16", (0, 0, 100, 60))])
clip("masterbrow_16", 1, (100, 60), [place("hatpin", "masterhatpin_17", (0, 0, 100, 60))])
clip("masterhatpin_17", 1, (100, 60), [place("hat", "MASTERHAT_18", (0, 0, 100, 60))])
clip("MASTERHAT_18", 31, (100, 60), box=(2, 31))


def look_button(symbol, size, look, look_frames, name="stagebutton"):
    """A button whose whole box is its look clip."""
    clip(symbol, 1, size, [place(name, look, (0, 0) + tuple(size))])
    clip(look, look_frames, size, box=ALL)


# The monkey choice: seven buttons round a circle, and the way on to the hats.
circle = [(250, 0), (399, 72), (435, 232), (332, 361), (168, 361), (65, 232), (101, 72)]
clip("monkeychoicecirle_850", 7, (600, 480),
     [hit((x, y, 100, 100), name="button" + ("" if k == 0 else str(k + 1)), frames=(1, 7)) for k, (x, y) in enumerate(circle)],
     shapes=[((1, 7), (250, 200, 100, 80))])
look_button("Nextbuttonall2_846", (160, 60), "Nextbuttonall2look_847", 3, name="mainmenubutton")
look_button("Nextbuttonall_854", (160, 60), "Nextbuttonalllook_855", 2, name="mainmenubutton")

# The dress-up buttons of the menu.
look_button("Monkeychoicebutton_472", (180, 50), "Monkeychoicebuttonall_473", 3)
look_button("Hatchoicebutton_477", (180, 50), "Hatchoicebuttonall_478", 3)
clip("dressupbuttons_471", 1, (180, 110), [place("monkeychoicebutton", "Monkeychoicebutton_472", (0, 0, 180, 50)),
                                           place("hatchoicebutton", "Hatchoicebutton_477", (0, 60, 180, 50))])

# The hat choice: thirty buttons in five rows of six.
for symbol in HAT_BUTTONS:
    clip(symbol, 1, (100, 80), [place("stagebutton", "hatbuttonlook_857", (0, 0, 100, 80))])
clip("hatbuttonlook_857", 2, (100, 80), box=ALL)

extend("GameRoot", [
    place("monkeychoicecirle", "monkeychoicecirle_850", (40, 60, 600, 480), frames="monkeychoice", depth=600),
    place("nextbuttonall2", "Nextbuttonall2_846", (760, 40, 160, 60), frames="monkeychoice", depth=601),
    place("dressupbuttons", "dressupbuttons_471", (760, 150, 180, 110), frames="menu", depth=990),
    place("nextbuttonall", "Nextbuttonall_854", (760, 40, 160, 60), frames=("hatchoice", 36), depth=640),
    [place("hat%02dbutton" % (k + 1), symbol, (40 + 115 * (k % 6), 40 + 100 * (k // 6), 100, 80),
           frames=("hatchoice", 36), depth=610 + k) for k, symbol in enumerate(HAT_BUTTONS)],
])
