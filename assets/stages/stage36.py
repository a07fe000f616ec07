"""Stage 36: the ghost train. The cart rolls one car on for each of four starts: the wall button, the
lever base pulled over three chains, the wall door that the skull pillar opens, and the coffin, whose key
the joker gives for twelve tokens once the zombie has passed the bone puzzle and opened its door."""
from assetkit import *

stage(36)
sounds(footstepsoftwav=0.5, crateopen=0.5, sawing=2.0, ropesnap=0.6, witchlaugh=1.5, firefadeout=3.0,
       wheelsqueal=1.0)

TOKENS = {f: "%d token%s" % (f - 1, "" if f == 2 else "s") for f in range(2, 14)}
# Its three tap areas, the later two armed from frames 6 and 10, each fill the icon: none covers its words.
clip("objecttokens_5974", 17, (80, 80), [
    place("butt", "iconbutt_s9", (0, 0, 80, 80), frames=(2, 17)),
    hit(frames=(2, 17)), hit(name="playnowbutton2", frames=(6, 17)), hit(name="playnowbutton3", frames=(10, 17))],
    box=(2, 17), caption="tokens", states=TOKENS)

inventory("inventorycopy37_5964", objects("inventoryobjects36_s36", {
    "objectchainhandle": icon("objectchainhandle_5968", caption="chain handle"),
    "objectlever": "objectlevercopy3_2456",
    "objectsaw": "objectsaw_2570",
    "objectcrowbar": "objectcrowbar_5424",
    "objectskull01": icon("objectskull01_5975", caption="skull"),
    "objectskull02": icon("objectskull02_5977", caption="skull"),
    "objectskull03": icon("objectskull03_5982", caption="skull"),
    "objecttokens": "objecttokens_5974",
    "objectkey": "objectcoffingkey_5973",
}, counter("objectminimonkeycopy37_5979"), slot=narrow_slots))

for symbol, caption in [("chainpickup_5865", "chain handle"), ("sawpickup_5873", "saw"), ("crowbarpickup_5846", "crowbar"),
                        ("skullpickup3_5948", "skull"), ("skullpickup2_5877", "skull"), ("skullpickup_5849", "skull")]:
    pickup(symbol, caption=caption)
pickup("tokenpickup_5832", size=(40, 40), caption="token")
pickup("tokenpickup3_5801", size=(40, 40), caption="token")
for symbol, caption in [("arrowdirectiontrain01_5854", "on to the second car"),
                        ("arrowdirectiontrain02_5862", "on to the third car"),
                        ("arrowdirectiontrain03_5871", "on to the last car"),
                        ("arrowdirectiontrain01_5863", "back to the first car"),
                        ("arrowdirectiontrain02_5872", "back to the second car"),
                        ("arrowdirectiontrain03_5895", "back to the third car")]:
    arrow(symbol, caption=caption)
tiny_monkey("tinymonkeyallscene_3copy4_5804")

# The train doors: each rattles at a click; another clip opens it from "unlock". The third door's class
# is the stage's own, since a class holds one arrow and each door leads on to another car; the face
# behind it laughs as it opens.
def train_door(symbol, arrow_cls, extra=()):
    return clip(symbol, 23, (200, 360),
                [hit(), place("direction2", arrow_cls, (65, 130), frames=23), *extra],
                labels={"unlock": 10}, box=ALL, caption="train door", states={1: "locked", 23: "open"})


train_door("traindoors_5850", "arrowdirectiontrain01_5854")
train_door("traindoors2_5861", "arrowdirectiontrain02_5862")
clip("facemove_5880", 105, (80, 80), box=ALL, caption="face")
train_door("traindoors3_s36", "arrowdirectiontrain03_5871", [place("face", "facemove_5880", (10, 20), frames=23)])

# The cart: one clip across the four cars, standing in the car of its leg; its seat rocks at a tap.
CART_AT = (560, 420, 200, 100)


def in_car(car, rect):
    x, y, w, h = rect
    return (960 * (car - 1) + x, y, w, h)


clip("cartclick_s36", 3, (80, 60), [hit(frames=(1, 3))], box=ALL, caption="cart seat",
     states={1: "still", 2: "rocking", 3: "rocked"})
clip("cartallmoving_5931", 239, (3840, 540),
     [place("seat", "cartclick_s36", in_car(1, (620, 440, 80, 60)), frames=(1, 239),
            keys={80: in_car(2, (620, 440, 80, 60)), 159: in_car(3, (620, 440, 80, 60)),
                  238: in_car(4, (620, 440, 80, 60))})],
     shapes=[((1, 79), in_car(1, CART_AT)), ((80, 158), in_car(2, CART_AT)), ((159, 237), in_car(3, CART_AT)),
             ((238, 239), in_car(4, CART_AT))],
     caption="ghost train cart",
     states={1: "in the first car", 80: "in the second car", 159: "in the third car", 238: "in the last car",
             239: "ride over"})

# The first car ("train01"): the wall button opens the first door; the saw brings the skeleton down
# on the crowbar; the chains' code is written on the wall.
clip("buttonwall_5927", 9, (80, 80), [hit()], box=ALL, caption="wall button", states={1: "out", 9: "pressed"})
clip("skeleton_5842", 58, (160, 300), [hit(), place("crowbar", "crowbarpickup_5846", (50, 200), frames=58)],
     labels={"saw": 22}, box=ALL, caption="skeleton", states={1: "hanging", 58: "fallen", (2, 20): "swings"})
clip("chainclue_s36", 1, (300, 50), box=ALL, caption="chain code: right, left, down")

# The second car ("train02"): three chains, the third fitted with the chain handle at its socket; the
# lever base pulled over them opens the second door and sets the ghost off; the planks over skull 1.
CHAIN = {1: "up", 2: "right", 3: "down", 4: "left"}
for symbol in ["chainall_5834", "chainall2_5841"]:
    clip(symbol, 5, (80, 120), [hit(frames=(1, 5))], box=ALL, caption="chain", states=CHAIN)
clip("chainbutting_5840", 1, (70, 40), [hit()], box=ALL, caption="chain socket")
clip("chainall3_5838", 6, (80, 120), [hit(frames=(2, 6)), place("socket", "chainbutting_5840", (5, 18, 70, 36), frames=1)],
     box=ALL, caption="chain", states={1: "no handle", 2: "up", 3: "right", 4: "down", 5: "left"})
clip("leverallcopy_5867", 23, (100, 160), [hit(frames=(1, 12))], labels={"lever": 12}, box=ALL, caption="lever base",
     states={1: "no lever", 12: "lever fitted", 17: "pulled", (2, 8): "nothing happens", (13, 16): "pulled",
             (18, 22): "springs back"})
clip("ghostal_5857", 126, (120, 110), box=ALL, caption="ghost", states={1: "hiding", 126: "flown"})
clip("planksall_5945", 31, (180, 120), [hit(), place("skull1", "skullpickup3_5948", (60, 40), frames=31)],
     labels={"open": 10}, box=ALL, caption="planks", states={1: "nailed", 31: "open"})

# The third car ("train03"): the skull pillar opens the wall door, whose run opens the third door; the
# bench holds skull 3; the token booth's tray holds six tokens; the bone puzzle's code on the wall.
clip("ploe_5875", 4, (80, 200), box=ALL, caption="pillar")
clip("poleall_5874", 4, (120, 260), [place("pillar", "ploe_5875", (20, 30), frames=(1, 4)), hit(frames=(1, 3))],
     box=ALL, caption="skull pillar", states={1: "none of three skulls", 2: "one of three skulls", 3: "two of three skulls", 4: "all three skulls"})
clip("doorwall_5878", 21, (200, 330), [hit()], labels={"unlock": 10}, box=ALL, caption="wall door",
     states={1: "shut", 21: "open", (2, 8): "won't open"})
clip("bench_s36", 1, (160, 80), [place("skull3", "skullpickup_5849", (50, 22))], box=ALL, caption="bench")
clip("tokentray_s36", 1, (260, 80), [place("token%d" % (k + 1), "tokenpickup3_5801", (10 + 42 * k, 28))
                                     for k in range(6)], box=ALL, caption="token tray")
clip("tokenbooth_s36", 1, (280, 116), [place("tray", "tokentray_s36", (10, 30))], box=ALL, caption="token booth")
clip("boneclue_s36", 1, (300, 50), box=ALL, caption="bone code: red, green, blue, yellow")

# The last car ("train04"): the bone puzzle and the zombie that checks it, the skull head, the fourth
# door over the coffin, and the joker who gives the key for twelve tokens.
BONE = {1: "red", 2: "green", 3: "blue", 4: "yellow"}
bones = ["bonepuzlle_5793", "bonepuzlle02_5790", "bonepuzlle03_5822", "bonepuzlle04_5823"]
for symbol in bones:
    clip(symbol, 4, (80, 80), [hit(frames=(1, 4))], box=ALL, caption="bone", states=BONE)
clip("bonepuzzle_s36", 1, (380, 80), [place("bone%d" % (k + 1), symbol, (100 * k, 0)) for k, symbol in enumerate(bones)])
clip("zombieall_5824", 20, (140, 200), [hit()], box=ALL, caption="zombie",
     states={1: "waiting", 10: "satisfied", (2, 9): "tugged", (11, 20): "says no"})
clip("skullheadall_5794", 28, (100, 100), box=ALL, caption="skull head", states={1: "asleep", 28: "lit"})
clip("skullholder_s36", 1, (100, 100), [place("skull", "skullheadall_5794", (0, 0, 100, 100))])
clip("coffin_5884", 27, (120, 120), [hit()], labels={"unlock": 10}, box=ALL, caption="coffin",
     states={1: "locked", 27: "open"})
clip("traindoors4_5883", 50, (200, 360), [hit(), place("coffin", "coffin_5884", (40, 200), frames=50)],
     labels={"unlock": 10}, box=ALL, caption="train door", states={1: "locked", 50: "open"})
clip("boyallsitshow_5940", 29, (60, 60), box=ALL, caption="not enough")
clip("jokerscene_5949", 34, (140, 200),
     [hit(), place(None, "boyallsitshow_5940", (40, 20), frames=2), place("key", "keypickup2copy_5950", (40, 130), frames=34)],
     box=ALL, caption="joker", states={1: "wants 12 tokens", 34: "paid", 2: "says no"})

# The stage's own tiny monkeys, each two levels below a room object, and the shared ones.
for room, xy in [(1, (860, 280)), (3, (860, 20)), (4, (520, 30))]:
    clip("tinycorner36_%d_s36" % room, 1, (100, 100), [place("tinymonkey", "tinymonkeyallscene_3copy4_5804", (25, 25))])
    clip("tinynook36_%d_s36" % room, 1, (960, 540), [place("corner", "tinycorner36_%d_s36" % room, xy)])

rooms("scene36holder_s36", 4, [
    place("cart", "cartallmoving_5931", (0, 0)),
    [in_room(room, place("nook%d" % room, "tinynook36_%d_s36" % room)) for room in (1, 3, 4)],
    # The first car (frame 2, "train01").
    in_room(1, [place("chainclue", "chainclue_s36", (40, 60)),
                place("wallbutton", "buttonwall_5927", (280, 140)),
                place("skeleton", "skeleton_5842", (400, 100)),
                place("traindoor1", "traindoors_5850", (620, 40)),
                place("saw", "sawpickup_5873", (300, 470)),
                place("token1", "tokenpickup_5832", (260, 300)),
                place("token2", "tokenpickup_5832", (880, 60)),
                place("tinymonkey1", "tinymonkeyallscene2copy4_1996", (20, 470)),
                place("tinymonkey2", "tinymonkeyallscene2_1472", (480, 460))]),
    # The second car (frame 3, "train02").
    in_room(2, [place("arrow1", "arrowdirectiontrain01_5863", (10, 200)),
                place("chain1", "chainall_5834", (120, 80)),
                place("chain2", "chainall2_5841", (220, 80)),
                place("chain3", "chainall3_5838", (320, 80)),
                place("leverbase", "leverallcopy_5867", (440, 100)),
                place("ghost", "ghostal_5857", (440, 300)),
                place("planks", "planksall_5945", (120, 260)),
                place("traindoor2", "traindoors2_5861", (620, 40)),
                place("chainhandle", "chainpickup_5865", (120, 470)),
                place("lever", "leverpickupcopy2_5929", (220, 470)),
                place("token3", "tokenpickup_5832", (340, 320)),
                place("token4", "tokenpickup_5832", (880, 60)),
                place("tinymonkey3", "tinymonkeyallscene3copy2_1732", (360, 470)),
                place("tinymonkey4", "tinymonkeyallscene2copy4_1996", (880, 300))]),
    # The third car (frame 4, "train03").
    in_room(3, [place("arrow2", "arrowdirectiontrain02_5872", (10, 200)),
                place("skullpillar", "poleall_5874", (110, 80)),
                place("walldoor", "doorwall_5878", (300, 60)),
                place("traindoor3", "traindoors3_s36", (620, 40)),
                place("skull2", "skullpickup2_5877", (130, 470)),
                place("bench", "bench_s36", (100, 390)),
                place("booth", "tokenbooth_s36", (300, 420)),
                place("boneclue", "boneclue_s36", (280, 5)),
                place("tinymonkey5", "tinymonkeyallscene2_1472", (540, 60)),
                place("tinymonkey6", "tinymonkeyallscene3copy2_1732", (880, 300))]),
    # The last car (frame 5, "train04").
    in_room(4, [place("arrow3", "arrowdirectiontrain03_5895", (10, 200)),
                place("bonepuzzle", "bonepuzzle_s36", (120, 70)),
                place("zombie", "zombieall_5824", (120, 200)),
                place("skull", "skullholder_s36", (300, 200)),
                place("joker", "jokerscene_5949", (420, 200)),
                place("traindoor4", "traindoors4_5883", (620, 40)),
                place("token5", "tokenpickup_5832", (300, 470)),
                place("token6", "tokenpickup_5832", (880, 60)),
                place("tinymonkey7", "tinymonkeyallscene2copy4_1996", (20, 470))]),
])

# Frame 6, which no code reaches, shows the last car again.
container("scene36_5786", 6, holder="scene36holder_s36", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 4},
          labels={"train01": 2, "train02": 3, "train03": 4, "train04": 5}, inventory="inventorycopy37_5964")
