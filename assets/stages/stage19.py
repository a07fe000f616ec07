"""Stage 19: the bazaar. The elephant wants the hat that the angry man sells for ten coins; a knob fitted to
the knob lever with three knobs set opens the wall door, and six tiles in the wall safe's close-up open the
safe; both hold coins."""
from assetkit import *

stage(19)
sounds(fallin_wavcopy=0.6)

clip("backbutt19_s19", 1, (20, 20))
inventory("inventorycopy19_3191", objects("inventoryobjects19_s19", {
    "objectknob": "objectknob_3195",
    "objecthat": "objecthat_3199",
    "objectcoin": "objectcoin_3200",
}, counter("objectminimonkeycopy19_3208")), extra=[place("backbutt2", "backbutt19_s19", (900, 10), frames=(1, 3))])

tiny_monkey("tinymonkeyallscene_2bcopy2_3160", wave="tinymonkeyallwave_929")

# Scenery that moves once: the bush and the loose brick hold a coin each, the picture hangs over the knob.
clip("bushmovecopy6_3107", 11, (140, 120), [place("coin", "coinpickup_3130", (40, 40), frames=11), hit()],
     box=(1, 10), shapes=[(11, (0, 90, 140, 30))], caption="bush")
clip("brickoutcopy_3171", 11, (140, 90),
     [place("coin", "coinpickup_3130", (10, 20), frames=11),
      place("tinymonkey", "tinymonkeyallscene_2bcopy2_3160", (80, 20), frames=11), hit()],
     box=(1, 10), shapes=[(11, (0, 80, 140, 10))], caption="loose brick")
clip("piconwall_3127", 11, (180, 150), [hit()], box=(1, 10), shapes=[(11, (0, 130, 180, 20))],
     caption="picture")

# The knob lock: three knobs on the wall, the knob lever beside the wall door, pulled by its pull control.
TURNS = {1: "up", 2: "right", 3: "down", 4: "left"}
for k, symbol in enumerate(["knobmove_3101", "knobmove2_3105", "knobmove3_3106"]):
    clip(symbol, 4, (80, 80), [hit(frames=(1, 4))], box=ALL, caption="knob %d" % (k + 1), states=TURNS)
clip("knobplace_3186", 16, (80, 140), [place("pull", "buttonlever_2951", (10, 40, 60, 60), frames=2), hit()],
     box=ALL, caption="knob lever", states={1: "empty", 2: "knob fitted", 9: "pulled"})

# The wall safe and its close-up: six tiles and the check button.
COLOURS = {1: "red", 2: "blue", 3: "green", 4: "yellow"}
tiles = ["squareg1_3219", "squareg2_3221", "squareg3_3222", "squareg4_3223", "squareg5_3224", "squareg6_3225"]
for symbol in tiles:
    clip(symbol, 4, (90, 90), [place("button01", "button01_3220", (35, 35), frames=(1, 4)), hit(frames=(1, 4))],
         box=ALL, caption="tile", states=COLOURS)
# Words beside the panel's two buttons, which otherwise both read as the panel.
clip("labelcheck19_s19", 1, (160, 30), box=ALL, caption="check the tiles")
clip("labelclose19_s19", 1, (80, 30), box=ALL, caption="close")
closeup("puzzle2_3216", (960, 540), [
    [place("tile%d" % (k + 1), symbol, (170 + 110 * k, 180), frames=(1, 2)) for k, symbol in enumerate(tiles)],
    place(None, "labelcheck19_s19", (400, 325), frames=(1, 2)), place(None, "labelclose19_s19", (860, 105), frames=(1, 2)),
    hit((400, 360, 160, 70), name="playnowbutton2")], close=(860, 20, 80, 80), frames=2, caption="wall safe lock",
    states={2: "wrong code"})
clip("walldoor_3173", 12, (240, 220),
     [place("coin1", "coinpickup_3130", (20, 20), frames=12), place("coin2", "coinpickup_3130", (100, 20), frames=12),
      place("tinymonkey", "tinymonkeyallscene_2bcopy2_3160", (170, 140), frames=12), hit()],
     box=ALL, caption="wall safe", states={1: "shut", 12: "open"})

# The angry man sells the hat for ten coins; the elephant wants the hat.
clip("arab2standshow_3142", 21, (220, 300))
clip("arabangry2_3132", 39, (220, 300),
     [place(None, "arab2standshow_3142", (0, 0, 220, 300), frames=2), place("hat", "hatpickup_3145", (80, 200), frames=39),
      hit()], box=ALL, caption="angry man", states={1: "waiting", 2: "wants ten coins", 39: "hat sold"})
clip("elephantallstandshow_3159", 15, (260, 300))
clip("elephantallscene_3148", 270, (260, 300), [place(None, "elephantallstandshow_3159", (0, 0, 260, 300), frames=2),
                                                hit()],
     labels={"loop": 30}, box=ALL, caption="elephant", states={1: "waiting", 2: "wants a hat"})

# The codes, chalked on the bazaar's walls in the turns and colours the pieces show.
clip("clueknobs19_s19", 1, (300, 50), box=ALL, caption="knobs: down, right, left")
clip("cluesafe19_s19", 1, (380, 50), box=ALL, caption="safe: green, blue, yellow, blue, yellow, green")

rooms("scene19holder_s19", 4, [
    # Room 1 (frame 2): the elephant, the angry man's stall, the bush.
    in_room(1, [place("elephant", "elephantallscene_3148", (40, 120)),
                place("angryman", "arabangry2_3132", (360, 120)),
                place("coin1", "coinpickup2_3175", (640, 140)),
                place("bush", "bushmovecopy6_3107", (620, 300)),
                place(None, "arrowdirection1copy16_3449", (870, 200), caption="to the picture")]),
    # Room 2 (frame 3): the picture over the knob, the loose brick, the knobs' code.
    in_room(2, [place("knob", "knobpickup_3190", (160, 130)),
                place("picture", "piconwall_3127", (100, 80)),
                place("clue1", "clueknobs19_s19", (380, 100)),
                place("brick", "brickoutcopy_3171", (400, 300)),
                place("coin2", "coinpickup2_3175", (660, 430)),
                place(None, "arrowdirection1copy14_3165", (10, 220), caption="to the elephant"),
                place(None, "arrowdirection3copy8_3162", (870, 220), caption="to the knobs")]),
    # Room 3 (frame 4): the knobs, the knob lever and the wall door over two coins; the safe's code.
    in_room(3, [place("knob1", "knobmove_3101", (100, 100)),
                place("knob2", "knobmove2_3105", (200, 100)),
                place("knob3", "knobmove3_3106", (300, 100)),
                place("knoblever", "knobplace_3186", (420, 80)),
                place("coin3", "coinpickup2_3175", (580, 150)),
                place("coin4", "coinpickup2_3175", (660, 230)),
                place("walldoor", "walldoor_1917", (540, 60)),
                place("clue2", "cluesafe19_s19", (100, 320)),
                place(None, "arrowdirection1copy16_3449", (10, 220), caption="to the picture"),
                place(None, "arrowdirection4copy4_3170", (870, 220), caption="to the wall safe")]),
    # Room 4 (frame 5): the wall safe.
    in_room(4, [place("wallsafe", "walldoor_3173", (300, 100)),
                place("coin5", "coinpickup2_3175", (100, 430)),
                place("coin6", "coinpickup2_3175", (620, 430)),
                place(None, "arrowdirection3copy8_3162", (10, 220), caption="to the knobs")]),
    in_room(1, [place("tinymonkey1", "tinymonkeyallscene2copy4_1996", (880, 20)),
                place("tinymonkey2", "tinymonkeyallscene3copy2_1732", (300, 470))]),
    in_room(2, [place("tinymonkey3", "tinymonkeyallscene2_1472", (880, 20)),
                place("tinymonkey4", "tinymonkeyallscene2copy4_1996", (250, 470))]),
    in_room(3, [place("tinymonkey5", "tinymonkeyallscene3copy2_1732", (800, 20)),
                place("tinymonkey6", "tinymonkeyallscene2copy4_1996", (500, 470))]),
    in_room(4, [place("tinymonkey7", "tinymonkeyallscene2_1472", (880, 20)),
                place("tinymonkey8", "tinymonkeyallscene2copy4_1996", (700, 150))]),
])

container("scene19_3098", 6, holder="scene19holder_s19", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 4},
          labels={"puzzle": 6}, inventory="inventorycopy19_3191",
          children=[place("puzzle", "puzzle2_3216", (0, 0, 960, 540), frames=6)])
