"""Items that several stages share: their inventory icons, the icons' look clips and the pickups that
show them (the key, lever, coin, hat, knob, sword and mask pickups of the shared kinds)."""
from assetkit import *

# Stages 1 and 2.
looks(STAGES_01_02)
pickup("leverpickup_978")
pickup("keypickup_1057")

# Stages 5 to 8.
looks(STAGES_05_08)
clip("iconbutt05", 1, (20, 20))
icon("objectkey_1507")
icon("objectlever_1632")
pickup("keypickup_1462", 9)
pickup("leverpickup_1560", 7)
pickup("keyp_icku_1868", 7, caption="key")

# Stages 9 to 12.
looks(STAGES_09_12)
clip("iconbutt_s9", 1, (80, 80))
for symbol in ["objectaxe_2117", "objectrope_2118", "objectstick_2230", "objectbranch_2346", "objectcarkey_5753"]:
    icon(symbol)
for k, symbol in enumerate(["objectstone1_2111", "objectstone2_2116", "objectstone3_2121"]):
    icon(symbol, caption="stone %d" % (k + 1))
pickup("leverpicukkup_1915", 7, (90, 40), caption="lever")

# Stages 13 on: the item icons that stages of other groups show.
looks(DEFAULT)
for symbol, caption in [("objectcoffingkey_5973", "key"), ("objecttorchcopy2_7025", "torch"),
                        ("objectlevercopy3_2456", "lever"), ("objectsaw_2570", "saw"), ("objectspade_2575", "spade"),
                        ("objectkey2_2805", "second key"), ("objectknife_2796", "knife"),
                        ("objectwheel_3064", "wheel"), ("objecthat_3199", "hat"), ("objectknob_3195", "knob"),
                        ("objectsword_3540", "sword"), ("objectchocolate_4012", "chocolate"),
                        ("objectwater_4158", "water"), ("objectcrowbar_5424", "crowbar"), ("objectmask_5757", "mask")]:
    icon(symbol, caption=caption)


def coins(pieces):
    """The coin count each frame of a coin counter shows: frame 2 one coin, frame pieces + 2 one extra."""
    return {f: "%d coin%s" % (f - 1, "" if f == 2 else "s") for f in range(2, pieces + 3)}


# Coin counters: six coins (frame 7 sets the done flag) and ten coins (frame 11), each with one frame more.
icon("objectcoin_2800", 8, caption="coins", states=coins(6))
icon("objectcoin_3200", 12, caption="coins", states=coins(10))

# Pickups of the shared kinds, by the frame on which each is picked.
for symbol, frames in [("keypickupcopy5_2549", 8), ("keypickupcopy6_2715", 6), ("keypickupcopy12_4101", 2),
                       ("keypickup2copy_5950", 2), ("keypickup5copy_6505", 2), ("keypickup5copy3_6945", 2)]:
    pickup(symbol, frames, caption="key")
for symbol, frames in [("leverpickup_2405", 7), ("leverpickupcopy_2944", 2), ("leverpickupcopy2_5929", 2)]:
    pickup(symbol, frames, caption="lever")
for symbol, caption in [("coinpickup2_3175", "coin"), ("coinpickup_3130", "coin"), ("hatpickup_3145", "hat"),
                        ("knobpickup_3190", "knob"), ("knobpickup_4440", "knob"), ("knightswordpickup_3474", "sword"),
                        ("swordpickup_4732", "sword"), ("maskpickup_5742", "mask")]:
    pickup(symbol, caption=caption)
