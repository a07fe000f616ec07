"""Stage 41: the island and the tomb. The key opens the chest with the wood, the fire turns the wood into
a torch, the coins buy the pirate's sword, the stick opens the gate to the tomb, the sword cuts the tomb
door free for its circle lock, the torch lights the dark room behind it, the idol lock opens the statue
door over the mask, and the tribe member takes the mask."""
from assetkit import *

stage(41)
sounds(tropicalbirdsfadeoutwav=6.0, waterdripfadeout=1.0, sea=5.0, firefadeout=3.0, watersplashsoft=0.8,
       footstepsoftwav=0.5)

inventory("inventorycopy42_7004", objects("inventoryobjects41_s41", {
    "objectkey": "objectcoffingkey_5973",
    "objectwood": icon("objectwood_7019", caption="wood"),
    "objecttorch": "objecttorchcopy2_7025",
    "objectcoin": "objectcoin_2800",
    "objectstick": "objectstick_2230",
    "objectsword": "objectsword_3540",
    "objectmask": "objectmask_5757",
}, counter("objectminimonkeycopy42_7020")))

for symbol, caption in [("stickpickup_6986", "stick"), ("woodpickup_6984", "wood")]:
    pickup(symbol, caption=caption)
arrows({
    "arrowdirectionwater1_6851": "to the tribe member", "arrowdirectionwater1b_6853": "back to the tribe member",
    "arrowdirectionwater2_6848": "to the pirate", "arrowdirectionwater2b_6899": "back to the pirate",
    "arrowdirectionwater4_6852": "to the gate", "arrowdirectionwater3_6937": "back to the tomb door",
    "arrowdirectionwater3b_6981": "to the tomb door", "arrowdirectionwater5_6928": "into the tomb"
})
MONKEY = "tinymonkeyallscene2copy4_1996"
NESTED_MONKEY = "tinymonkeyallscene_2copy12_2042"

# The codes of the two locks: the circles' beside the tomb door, the idols' in the lit room.
CIRCLE = {1: "red", 2: "blue", 3: "green", 4: "yellow"}
IDOL = {1: "red", 2: "orange", 3: "yellow", 4: "green", 5: "blue", 6: "purple"}
clip("circleclue_s41", 1, (300, 60), box=ALL, caption="tomb lock: blue yellow green blue yellow green")
clip("idolclue_s41", 1, (260, 60), box=ALL, caption="idol lock: purple green blue yellow")

# Water 1: the tribe member, who wants the mask; the key and two coins.
clip("tribememberall_6991", 3, (160, 260), [hit()], box=ALL, caption="tribe member",
     states={1: "waiting", 3: "happy"})

# Water 2: the chest with the wood and a coin, the fire, the pirate who sells the sword for six coins.
clip("chest_6982", 27, (200, 140),
     [hit(), place("wood", "woodpickup_6984", (20, 40), frames=27), place("coin", "coinpickup_3130", (100, 40), frames=27),
      place("tinymonkey", NESTED_MONKEY, (150, 10), frames=27)],
     labels={"unlock": 12}, box=ALL, caption="chest", states={1: "locked", 27: "open"})
clip("fire_6929", 36, (160, 160), [hit()], labels={"unlock": 15}, box=ALL, caption="fire",
     states={1: "burning", 36: "burnt the wood", (2, 10): "nothing happens"})
clip("pirateallscene_6876", 3, (200, 280),
     [hit(), place("sword", "swordpickup_4732", (40, 200), frames=3),
      place("tinymonkey", NESTED_MONKEY, (140, 20), frames=3)],
     box=ALL, caption="pirate", states={1: "waiting", 3: "paid"})

# Water 3: the gate to the tomb, opened with the stick.
clip("gate_6978", 25, (220, 320), [hit(), place("direction2", "arrowdirectionwater3b_6981", (75, 120), frames=25)],
     labels={"unlock": 25}, box=ALL, caption="gate", states={1: "shut", 25: "open", (2, 19): "won't open"})

# Water 4: the tomb door, overgrown until the sword cuts it free; its click then opens the circle lock.
# On its overgrown frame the overgrowth takes the click and plays the door on into its sword test; it
# covers the door and says "overgrown" for it, so the door's own frame 1 names no state.
clip("overgrowth_s41", 1, (220, 320), [hit()], box=ALL, caption="overgrown tomb door")
clip("doorintomb_6900", 47, (220, 320),
     [place("overgrowth", "overgrowth_s41", (0, 0, 220, 320), frames=1), hit(frames=25),
      place("direction2", "arrowdirectionwater5_6928", (75, 120), frames=47)],
     labels={"start": 10, "unlock": 34}, box=ALL, caption="tomb door",
     states={25: "cut free", 47: "open", (2, 8): "won't open"})

# Water 5 (dark) and water 6 (lit): the fire light; the statue door with the mask.
clip("firelightall_6944", 1, (160, 160), [hit()], box=ALL, caption="fire light")
clip("statuedoor_6938", 23, (220, 320),
     [hit(), place("mask", "maskpickup_5742", (70, 200), frames=23),
      place("tinymonkey", NESTED_MONKEY, (150, 20), frames=23)],
     labels={"unlock": 10}, box=ALL, caption="statue door", states={1: "shut", 23: "open"})

# The circle lock: six circles of four colours, and its check.
circles = ["circle01press_7041", "circle02press_7044", "circle03press_7045", "circle04press_7046",
           "circle05press_7047", "circle06press_7048"]
for symbol in circles:
    clip(symbol, 4, (110, 110), [hit(frames=(1, 4))], box=ALL, caption="lock circle", states=CIRCLE)
clip("squarewaterdoor_7038", 5, (160, 70), [hit(frames=(1, 5))], box=ALL, caption="check",
     states={2: "pressed", (3, 5): "wrong code"})
clip("puzzleondoorwater_7033", 1, (960, 540), [
    [place("circle%d" % (k + 1), symbol, (120 + 125 * k, 160)) for k, symbol in enumerate(circles)],
    place("check", "squarewaterdoor_7038", (400, 380)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="tomb lock")

# The idol lock: four idols of six colours, and its check.
idols = ["idolbutton01_7051", "idolbutton02_7054", "idolbutton03_7055", "idolbutton04_7056"]
for symbol in idols:
    clip(symbol, 6, (120, 160), [hit(frames=(1, 6))], box=ALL, caption="idol", states=IDOL)
clip("squarewaterdooridol_7050", 5, (160, 70), [hit(frames=(1, 5))], box=ALL, caption="check",
     states={2: "pressed", (3, 5): "wrong code"})
clip("puzzleondoorwateridol_7049", 1, (960, 540), [
    [place("idol%d" % (k + 1), symbol, (180 + 160 * k, 140)) for k, symbol in enumerate(idols)],
    place("check", "squarewaterdooridol_7050", (400, 380)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="idol lock")

rooms("scene41holder_s41", 6, [
    # Water 1 (frame 2): the beach.
    in_room(1, [place("tribemember", "tribememberall_6991", (100, 120)),
                place("key", "keypickup5copy3_6945", (360, 420)),
                place("coin1", "coinpickup2_3175", (520, 300)),
                place("coin2", "coinpickup2_3175", (620, 120)),
                place("a12", "arrowdirectionwater2_6848", (880, 120)),
                place("a13", "arrowdirectionwater4_6852", (880, 280))]),
    # Water 2 (frame 3): the camp.
    in_room(2, [place("a21", "arrowdirectionwater1_6851", (10, 200)),
                place("chest", "chest_6982", (120, 360)),
                place("fire", "fire_6929", (380, 340)),
                place("pirate", "pirateallscene_6876", (560, 80)),
                place("coin3", "coinpickup2_3175", (400, 80))]),
    # Water 3 (frame 4): the shore before the gate.
    in_room(3, [place("a31", "arrowdirectionwater1b_6853", (10, 200)),
                place("a32", "arrowdirectionwater2b_6899", (10, 360)),
                place("stick", "stickpickup_6986", (160, 440)),
                place("coin4", "coinpickup2_3175", (200, 80)),
                place("gate", "gate_6978", (420, 80)),
                place("coin5", "coinpickup2_3175", (700, 200))]),
    # Water 4 (frame 5): the tomb door.
    in_room(4, [place("a43", "arrowdirectionwater4_6852", (10, 200)),
                place("circleclue", "circleclue_s41", (120, 60)),
                place("waterdoor", "doorintomb_6900", (380, 120))]),
    # Water 5 (frame 7): the dark room with the fire light.
    in_room(5, [place("a54", "arrowdirectionwater3_6937", (10, 200)),
                place("firelight", "firelightall_6944", (400, 200))]),
    # Water 6 (frame 8): the room lit, with the statue door.
    in_room(6, [place("a64", "arrowdirectionwater3_6937", (10, 200)),
                place("idolclue", "idolclue_s41", (120, 60)),
                place("idoldoor", "statuedoor_6938", (400, 120))]),
    tiny_monkeys(MONKEY, [(1, 300, 60), (1, 20, 470), (2, 880, 20), (3, 880, 20), (4, 880, 20), (6, 700, 60),
                          (6, 700, 300)]),
])

container("scene41_6839", 9, holder="scene41holder_s41",
          room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 4, 7: 5, 8: 6, 9: 6},
          labels={"water1": 2, "water2": 3, "water3": 4, "water4": 5, "water4puzzle": 6, "water5": 7, "water6": 8,
                  "water6puzzle": 9},
          inventory="inventorycopy42_7004", children=[
              place("puzzle", "puzzleondoorwater_7033", (0, 0), frames=6),
              place("puzzle", "puzzleondoorwateridol_7049", (0, 0), frames=9)])
