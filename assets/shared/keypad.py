"""The parts of the keypad with display that several stages place: the keys with their press look, the
two displays, and the right-key overlays that the displays carry.

A display class is shared by the keypads of several stages, so each of its resting frames carries the
overlay of that place for every keypad that uses it; the panel's code (in its stage's bindings) names
the one that takes clicks there. The codes, place by place:

  numbersg_3843, four places, silent overlays:
    stage 23  2 5 3 1   squaregood_3844, squaregood2_3845, squaregood3_3846, squaregood4_3847
    stage 24  2 9 4 1   squaregood_3844, squaregood2copy_4033, squaregood3copy_4034, squaregood4_3847
    stage 35  7 5 3 6   squaregoodcopy3_5775, squaregood2_3845, squaregood3_3846, squaregood4copy3_5778
    stage 44  8 5 4 6   squaregoodcopy5_7850, squaregood2_3845, squaregood3copy_4034, squaregood4copy3_5778
  numbersgcopy2_4173, five places, overlays that play screwwav:
    stage 25  3 1 7 9 3  squaregood5_4178, squaregood2copy2_4175, squaregood3copy2_4176, squaregood4copy2_4177,
                         squaregood5_4178
    stage 38  5 6 7 9 3  squaregood2copy4_6418, squaregood3copy4_6419, squaregood3copy2_4176,
                         squaregood4copy2_4177, squaregood5_4178
"""
from assetkit import *

sounds(error=1.0)

# The keys: every key is a wrong key; the second kind also plays screwwav.
clip("keypadbutton_s23", 6, (90, 90))
keypad_key("squaregrass01copy2_4028", "keypadbutton_s23")
keypad_key("squaregrass01copy4_5771", "keypadbutton_s23")

for symbol in ["squaregood4_3847", "squaregood_3844", "squaregood3_3846", "squaregood3copy_4034", "squaregood2_3845",
               "squaregood4copy3_5778", "squaregoodcopy3_5775", "squaregoodcopy5_7850", "squaregood2copy_4033",
               "squaregood2copy2_4175", "squaregood5_4178", "squaregood2copy4_6418", "squaregood3copy4_6419",
               "squaregood3copy2_4176", "squaregood4copy2_4177"]:
    key_overlay(symbol)

keypad_display("numbersg_3843", 4, {
    1: [("squaregood_3844", 2), ("squaregoodcopy3_5775", 7), ("squaregoodcopy5_7850", 8)],
    2: [("squaregood2_3845", 5), ("squaregood2copy_4033", 9)],
    3: [("squaregood3_3846", 3), ("squaregood3copy_4034", 4)],
    4: [("squaregood4_3847", 1), ("squaregood4copy3_5778", 6)],
})
keypad_display("numbersgcopy2_4173", 5, {
    1: [("squaregood5_4178", 3), ("squaregood2copy4_6418", 5)],
    2: [("squaregood2copy2_4175", 1), ("squaregood3copy4_6419", 6)],
    3: [("squaregood3copy2_4176", 7)],
    4: [("squaregood4copy2_4177", 9)],
    5: [("squaregood5_4178", 3)],
})
