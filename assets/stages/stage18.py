"""Stage 18: the dungeon and the red bull. The red towel hung on the gate makes the bull break it open;
four hanging chains set three codes for three wall levers, two of which first take an item; the last
cage gives the wheel, and the winch with the wheel raises the big chain."""
from assetkit import *

stage(18)
sounds(beargrowl=1.2, crash=1.0)

# The inventory: the lever icon is the bunny's hill's, the wheel icon serves the town of tuk-tuks too.
inventory("inventorycopy18_3060", objects("inventoryobjects18_s18", {
    "objectredtowel": icon("objecttowel_3069", caption="red towel"),
    "objectlever": "objectlevercopy3_2456",
    "objectbutton": icon("objectbutton_3074", caption="button"),
    "objectwheel": "objectwheel_3064",
}, counter("objectminimonkeycopy18_3075")))

pickup("redtowelpickup_3010", caption="red towel")
pickup("buttonpickup_2948", caption="button")
pickup("wheelpickup_2973", caption="wheel")

# Scenery that slides aside: the first rock lies over the towel, the second rock and the brick hide tiny
# monkeys.
clip("redrock_3040", 24, (160, 120), [hit()], box=(1, 23), shapes=[(24, (130, 0, 30, 120))], caption="rock")
clip("redrock4_3056", 17, (140, 110), [place("tinymonkey", "tinymonkeyallscene_2copy3_1332", (45, 30), frames=17),
                                       hit()], box=(1, 16), shapes=[(17, (0, 0, 30, 110))], caption="rock")
clip("brickout_3035", 10, (100, 70), [place("tinymonkey", "tinymonkeyallscene_2copy12_2042", (25, 10), frames=10),
                                      hit()], box=(1, 9), shapes=[(10, (80, 0, 20, 70))], caption="loose brick")

# The bull gate: the towel lands on its door and the bull charges; its charge breaks the gate open.
clip("redmonsterallscream_3027", 20, (170, 200))
clip("redmonsterallscreamrun_3030", 10, (170, 200))
clip("redmonsterscene_3016", 27, (170, 200),
     [place(None, "redmonsterallscream_3027", (0, 0, 170, 200), frames=2),
      place(None, "redmonsterallscreamrun_3030", (0, 0, 170, 200), frames=3), hit()],
     box=ALL, caption="red bull", states={1: "calm", 2: "roaring", 3: "charging"})
# The gate's door says no state of its own: the gate's tap area lies over it and says shut or towel hung.
clip("bulldoor_3013", 2, (200, 400), box=ALL, caption="gate door")
clip("redbulldoor_3012", 28, (420, 400),
     [place("door", "bulldoor_3013", (0, 0), frames=(1, 20)),
      place("redbull", "redmonsterscene_3016", (230, 150), frames=(1, 28)),
      place("direction2", "arrowdirection2copy5_2063", (60, 150), frames=28, caption="to the chains"),
      hit((0, 0, 200, 400))],
     labels={"done": 14}, box=ALL, shapes=[((1, 20), (200, 0, 220, 400))], caption="bull gate",
     states={1: "shut", 2: "towel hung", 28: "broken", (3, 12): "won't open"})

# The four hanging chains: five positions each, one press from one to the next.
PULLS = {1: "pulled 0", 5: "pulled 1", 10: "pulled 2", 15: "pulled 3", 20: "pulled 4"}
for k, symbol in enumerate(["chainpullal_3051", "chainpullal2_3053", "chainpullal3_3054", "chainpullal4_3055"]):
    clip(symbol, 24, (60, 200), [hit(frames=(1, 24))], box=ALL, caption="chain %d" % (k + 1), states=PULLS)

# The three wall levers: the plain one, and the two that first take their item and are then pulled by the
# pull control on their fitted frame.
clip("leverallonwall2_3059", 18, (80, 140), [hit()], box=ALL, caption="wall lever",
     states={1: "up", 9: "pulled", (2, 8): "pulled", (10, 18): "springs back"})
for symbol, frames, caption in [("leverallonwall3_2950", 20, "lever socket"), ("leverallonwall_3058", 18, "button socket")]:
    clip(symbol, frames, (80, 140), [place("pull", "buttonlever_2951", (10, 40, 60, 60), frames=2), hit()], box=ALL,
         caption=caption, states={1: "empty", 2: "fitted", 9: "pulled"})

# The cages: the locked cage over the wheel, and the two wall doors, each over a niche of its own.
clip("cagedoorbybull_2952", 36, (140, 130), [place("wheel", "wheelpickup_2973", (40, 40), frames=36), hit()],
     labels={"unlock": 14}, box=(1, 35), shapes=[(36, (0, 0, 140, 15))], caption="cage",
     states={1: "shut", 36: "open", (2, 12): "won't open"})
clip("ninjawalldoor2_2942", 16, (140, 130), box=(1, 15), shapes=[(16, (0, 0, 140, 15))], caption="wall door",
     states={1: "shut", 16: "open"})
clip("nichelever_s18", 1, (140, 130), [place("lever", "leverpickupcopy_2944", (15, 40)),
                                      place("tinymonkey", "tinymonkeyallscene_2copy_1237", (80, 40))])
clip("nichebutton_s18", 1, (140, 130), [place("button", "buttonpickup_2948", (15, 40)),
                                       place("tinymonkey", "tinymonkeyallscene_2copy12_2042", (80, 40))])

# The winch takes the wheel; its handle raises the big chain, whose top ends the stage.
clip("wheelplace_3050", 49, (120, 110), [hit(), hit((20, 20, 80, 70), name="playnowbutton2", frames=2)], box=ALL,
     caption="winch", states={1: "no wheel", 2: "wheel on", 49: "wound"})
clip("chainrun_3045", 50, (140, 200), box=ALL, caption="big chain", states={1: "down", 45: "raised"})

# The codes of the three levers, scratched on the dungeon wall in the pulls the chains show.
for symbol, caption in [("cluewall18_s18", "wall lever: chains pulled 1, 2, 3, 4"),
                        ("cluelever18_s18", "lever socket: chains pulled 4, 3, 2, 1"),
                        ("cluebutton18_s18", "button socket: chains pulled 4, 2, 3, 1")]:
    clip(symbol, 1, (330, 45), box=ALL, caption=caption)

rooms("scene18holder_s18", 2, [
    # Room 1 (frame 2): the codes, the towel under the rock, the bull gate.
    in_room(1, [place("clue1", "cluewall18_s18", (40, 60)),
                place("clue2", "cluelever18_s18", (40, 115)),
                place("clue3", "cluebutton18_s18", (40, 170)),
                place("towel", "redtowelpickup_3010", (100, 420)),
                place("rock", "redrock_3040", (60, 380)),
                place("rock2", "redrock4_3056", (260, 380)),
                place("brick", "brickout_3035", (340, 250)),
                place("bullgate", "redbulldoor_3012", (460, 5))]),
    # Room 2 (frame 3): the chains, the levers over their cages, the winch and the big chain.
    in_room(2, [[place("pullchain%d" % (k + 1), symbol, (40 + 80 * k, 70)) for k, symbol in
                 enumerate(["chainpullal_3051", "chainpullal2_3053", "chainpullal3_3054", "chainpullal4_3055"])],
                place("lever1", "leverallonwall_3058", (720, 60)),
                place("lever2", "leverallonwall2_3059", (400, 60)),
                place("lever3", "leverallonwall3_2950", (560, 60)),
                place("niche2", "nichelever_s18", (380, 230)),
                place("cage2", "ninjawalldoor2_2942", (380, 230)),
                place("niche3", "nichebutton_s18", (540, 230)),
                place("cage3", "ninjawalldoor2_2942", (540, 230)),
                place("cage", "cagedoorbybull_2952", (700, 230)),
                place("winch", "wheelplace_3050", (40, 300)),
                place("chain1", "chainrun_3045", (200, 290)),
                place(None, "arrowdirection2copy14_3043", (870, 60), caption="to the bull gate")]),
    in_room(1, [place("tinymonkey1", "tinymonkeyallscene2copy4_1996", (880, 20)),
                place("tinymonkey2", "tinymonkeyallscene3copy2_1732", (380, 20)),
                place("tinymonkey3", "tinymonkeyallscene2_1472", (20, 470))]),
    in_room(2, [place("tinymonkey4", "tinymonkeyallscene2copy4_1996", (440, 470)),
                place("tinymonkey5", "tinymonkeyallscene3copy2_1732", (880, 300)),
                place("tinymonkey6", "tinymonkeyallscene2copy4_1996", (700, 470))]),
])

container("scene18_2940", 3, holder="scene18holder_s18", room_of={1: 1, 2: 1, 3: 2},
          inventory="inventorycopy18_3060")
