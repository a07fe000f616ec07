"""Stage 43: Santa's workshop. The key under the carpet opens Santa's door, behind which lie the match and
the hat; the match lights the tall elf's stove and uncovers the second key, which opens door 2; the ball
lock behind it opens the wall door over the chocolate, and the stout elf leaves the lever for it. The dial
lock opens the back wall over the cookie cutter, which cuts the chair open over two canes; the girl elf
leaves two more for the hat. Twenty canes buy the gear from the balloon elf; the gear in the gearbox and
the lever in its slot start the train."""
from assetkit import *

stage(43)
sounds(windfadeout=3.0, firefadeout=3.0, snowthump=0.5, footstepsoftwav=0.5, footstepwood=0.6, trainhorn=2.0,
       trainsoundfade=3.0, tear=0.8)

CANES = {f: "%d cane%s" % (f - 1, "" if f == 2 else "s") for f in range(2, 23)}
clip("backbutt43_s43", 1, (20, 20))
inventory("inventorycopy44_7578", objects("inventoryobjects43_s43", {
    "objectkey": "objectcoffingkey_5973",
    "objectkey2": "objectkey2_2805",
    "objectcandycane": icon("objectcandycane_7590", 22, caption="candy canes", states=CANES),
    "objectgear": icon("objectgear_7582", caption="gear"),
    "objectlever": "objectlevercopy3_2456",
    "objectcookiecutter": icon("objectcookiecutter_7589", caption="cookie cutter"),
    "objectmatch": icon("objectmatch_7596", caption="match"),
    "objecthat": "objecthat_3199",
    "objectchocolate": "objectchocolate_4012",
}, counter("objectminimonkeycopy44_7592"), slot=narrow_slots),
    extra=[place("backbutt2", "backbutt43_s43", (900, 10), frames=(1, 3))])

pickups({"keypickup2copy2_7538": "second key", "matchpickup_7536": "match", "hatpickupcopy_7572": "hat",
         "gearpickup_7465": "gear", "chocolatepickup_7488": "chocolate", "cookiecutterpickup_7492": "cookie cutter",
         "candycanepickup1__7495": "candy cane", "candycanepickup2__7412": "candy cane"})
arrows({
    "arrowdirectionsanta1copy_7414": "to the balloon elf", "arrowdirectionsanta3copy_7407": "to the gearbox",
    "arrowdirectionsanta6copy_7419": "to the stove", "arrowdirectionsanta8copy_7420": "to the back wall",
    "arrowdirectionsanta2_7404": "behind Santa's door", "arrowdirectionsanta4_7418": "behind door 2"
})
KEY = "keypickup5copy3_6945"        # a key pickup lying in a room
LEVER = "leverpickupcopy_2944"      # a lever pickup one level inside a room object
MONKEY = "tinymonkeyallscene2copy4_1996"
NESTED_MONKEY = "tinymonkeyallscene_2copy12_2042"
NESTED_CANE = "candycanepickup2__7412"
clip("snowfall_s43", 1, (960, 640))

# The codes of the two locks, in rooms the player passes before each.
clip("dialclue_s43", 1, (220, 60), box=ALL, caption="wall dials: 4 2 5 3")
clip("ballclue_s43", 1, (380, 60), box=ALL, caption="balls: yellow, blue, green, blue, green, yellow")

# The elves. Each refusal clip, shown on the elf's frame 2, sends the elf back to waiting at its end.
clip("elfbaloonallshow_7463", 34, (200, 300))
clip("elfallshow_7531", 39, (200, 320))
clip("tallelfshow_s43", 30, (200, 300))
clip("girlelfshow_s43", 30, (180, 300))
clip("macthmove_7469", 30, (40, 80), box=(1, 30), caption="match")
clip("elfballonscene_7451", 3, (200, 300),
     [place(None, "elfbaloonallshow_7463", (0, 0, 200, 300), frames=2), hit(),
      place("gear", "gearpickup_7465", (70, 200), frames=3)],
     box=ALL, caption="balloon elf", states={(1, 2): "wants 20 canes", 3: "happy"})
clip("tallelfall_7499", 21, (200, 300),
     [place(None, "tallelfshow_s43", (0, 0, 200, 300), frames=2), hit(),
      place("match", "macthmove_7469", (150, 20), frames=(3, 21))],
     box=(1, 20), shapes=[(21, (0, 0, 200, 60))], caption="tall elf",
     states={1: "waiting", 2: "wants a light", 21: "stepped aside"})
clip("girlelfall_7511", 40, (180, 300),
     [place(None, "girlelfshow_s43", (0, 0, 180, 300), frames=2), hit(),
      place("cane1", NESTED_CANE, (10, 200), frames=40), place("cane2", NESTED_CANE, (100, 200), frames=40)],
     box=ALL, caption="girl elf", states={1: "waiting", 2: "wants a hat", 40: "happy"})
clip("fatelfall_7523", 64, (200, 320),
     [place(None, "elfallshow_7531", (0, 0, 200, 320), frames=2), hit(),
      place("lever", LEVER, (70, 200), frames=64)],
     box=ALL, caption="stout elf", states={1: "waiting", 2: "wants a sweet", 64: "happy"})

# The doors, the chair and the carpet.
clip("sanstadoor_7399", 23, (200, 340),
     [hit(), place("direction2", "arrowdirectionsanta2_7404", (65, 120), frames=23)],
     labels={"unlock": 11}, box=ALL, caption="Santa's door", states={1: "locked", 23: "open"})
clip("door2all_7415", 23, (200, 340),
     [hit(), place("direction2", "arrowdirectionsanta4_7418", (65, 120), frames=23)],
     labels={"unlock": 11}, box=ALL, caption="door 2", states={1: "locked", 23: "open"})
clip("chairall_7496", 21, (160, 160),
     [hit(), place("cane1", NESTED_CANE, (10, 82), frames=21), place("cane2", NESTED_CANE, (90, 82), frames=21),
      place("tinymonkey", NESTED_MONKEY, (55, 30), frames=21)],
     labels={"unlock": 10}, box=ALL, caption="chair", states={1: "whole", 21: "cut open"})
clip("carpetmove_7476", 16, (260, 130),
     [hit(), place("cane", NESTED_CANE, (20, 70), frames=16), place("tinymonkey", NESTED_MONKEY, (200, 70), frames=16)],
     box=(1, 15), shapes=[(16, (0, 0, 260, 40))], caption="carpet")

# The two walls that open on their views, and the stove.
clip("backwall_7489", 26, (260, 300),
     [hit(), place("cookiecutter", "cookiecutterpickup_7492", (40, 220), frames=26),
      place("tinymonkey", NESTED_MONKEY, (180, 20), frames=26)],
     labels={"unlock": 11}, box=ALL, caption="back wall", states={1: "shut", 26: "open"})
clip("wallpouzlef_7480", 26, (260, 300),
     [hit(), place("chocolate", "chocolatepickup_7488", (40, 220), frames=26),
      place("tinymonkey", NESTED_MONKEY, (180, 20), frames=26)],
     labels={"unlock": 11}, box=ALL, caption="wall door", states={1: "shut", 26: "open"})
clip("stove_s43", 20, (160, 200), box=ALL, caption="stove", states={1: "cold", 20: "lit"})

# The gear and lever machine: the gearbox's socket takes the gear; its lever slot takes the lever, whose
# mounted lever, pulled with the gear in, starts the train.
clip("leverplay_7423", 14, (60, 120), [hit()], box=ALL, caption="lever",
     states={1: "up", 8: "pulled", (2, 7): "pulled", (9, 13): "springs back"})
clip("leverallcopy2_7422", 18, (110, 160), [hit(), place("pull", "leverplay_7423", (25, 20), frames=18)],
     labels={"unlock": 18}, box=ALL, caption="lever slot", states={1: "empty", 18: "lever fitted"})
clip("gearbox_7421", 2, (280, 200),
     [hit((0, 0, 140, 200)), place("leverslot", "leverallcopy2_7422", (160, 20), frames=(1, 2))],
     box=ALL, shapes=[((1, 2), (0, 0, 140, 200))], caption="gearbox", states={1: "no gear", 2: "gear in"})
# Says what the lever needs before it starts the train.
clip("gearclue_s43", 1, (260, 50), box=ALL, caption="the lever starts the train with the gear in")
clip("trainallcopy_7428", 177, (340, 140), labels={"loop": 100}, box=ALL, caption="train",
     states={1: "waiting", 2: "off it goes"})

# The dial lock of the back wall: four dials of five marks.
MARKS = {f: "%d" % f for f in range(1, 6)}
dials = ["uno01_7628", "uno02b_7626", "uno03_7629", "uno04_7630"]
for symbol in dials:
    clip(symbol, 5, (120, 120), [hit(frames=(1, 5))], box=ALL, caption="dial", states=MARKS)
clip("squaresantatickgrey_7624", 8, (160, 70), [hit()], box=ALL, caption="check")
clip("puzzlesanta4_7623", 1, (960, 540), [
    [place("dial%d" % (k + 1), symbol, (200 + 150 * k, 160)) for k, symbol in enumerate(dials)],
    place("check", "squaresantatickgrey_7624", (400, 360)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="wall dials")

# The ball lock of the wall door: six balls of four colours.
COLOURS = {1: "red", 2: "green", 3: "blue", 4: "yellow"}
balls = ["ballcolor_7615", "ballcolor2_7618", "ballcolor3_7619", "ballcolor4_7620", "ballcolor5_7621",
         "ballcolor6_7622"]
for symbol in balls:
    clip(symbol, 4, (100, 100), [hit(frames=(1, 4))], box=ALL, caption="ball", states=COLOURS)
clip("squaresantatickred_7612", 8, (160, 70), [hit()], box=ALL, caption="check",
     states={2: "pressed", (3, 8): "wrong code"})
clip("puzzlesanta6_7607", 1, (960, 540), [
    [place("ball%d" % (k + 1), symbol, (130 + 120 * k, 170)) for k, symbol in enumerate(balls)],
    place("check", "squaresantatickred_7612", (400, 360)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="ball lock")

rooms("scene43holder_s43", 6, [
    # Room 1 (frame 2, "santa1"): the balloon elf, Santa's door, the carpet over the key.
    in_room(1, [place("key", KEY, (390, 430)),
                place("carpet", "carpetmove_7476", (300, 380)),
                place("balloonelf", "elfballonscene_7451", (60, 60)),
                place("santadoor", "sanstadoor_7399", (560, 40)),
                place("cane1", "candycanepickup1__7495", (300, 300)),
                place("cane2", "candycanepickup1__7495", (400, 300)),
                place("cane3", "candycanepickup1__7495", (60, 440)),
                place("tinymonkey1", MONKEY, (450, 20)),
                place("arrow2", "arrowdirectionsanta3copy_7407", (880, 200))]),
    # Room 2 (frame 3, "santa2"): the gearbox and the train.
    in_room(2, [place("arrow1", "arrowdirectionsanta1copy_7414", (10, 200)),
                place("gearbox", "gearbox_7421", (120, 60)),
                place("gearclue", "gearclue_s43", (120, 280)),
                place("train", "trainallcopy_7428", (420, 280)),
                place("cane4", "candycanepickup1__7495", (480, 120)),
                place("cane5", "candycanepickup1__7495", (600, 120)),
                place("cane6", "candycanepickup1__7495", (150, 440)),
                place("tinymonkey2", MONKEY, (700, 30)),
                place("arrow3", "arrowdirectionsanta6copy_7419", (880, 200))]),
    # Room 3 (frame 4, "santa3"): the tall elf over the second key, the stove, door 2 and the chair.
    in_room(3, [place("arrow2back", "arrowdirectionsanta3copy_7407", (10, 200)),
                place("key2", "keypickup2copy2_7538", (150, 300)),
                place("tallelf", "tallelfall_7499", (100, 100)),
                place("stove", "stove_s43", (320, 100)),
                place("door2", "door2all_7415", (500, 40)),
                place("chair", "chairall_7496", (700, 120)),
                place("cane7", "candycanepickup1__7495", (330, 440)),
                place("cane8", "candycanepickup1__7495", (520, 440)),
                place("tinymonkey3", MONKEY, (330, 20)),
                place("arrow4", "arrowdirectionsanta8copy_7420", (880, 200))]),
    # Room 4 (frame 5, "santa4"): the back wall with its dials' code, the girl elf and the stout elf.
    in_room(4, [place("arrow3back", "arrowdirectionsanta6copy_7419", (10, 200)),
                place("wallclue", "dialclue_s43", (100, 440)),
                place("wallsquare", "backwall_7489", (100, 60)),
                place("girlelf", "girlelfall_7511", (400, 80)),
                place("stoutelf", "fatelfall_7523", (620, 40)),
                place("cane9", "candycanepickup1__7495", (400, 440)),
                place("cane10", "candycanepickup1__7495", (520, 440)),
                place("tinymonkey4", MONKEY, (400, 20))]),
    # Room 5 (frame 6, "santa5"), behind Santa's door: the match, the hat and the dials' code.
    in_room(5, [place("arrow1back", "arrowdirectionsanta1copy_7414", (10, 200)),
                place("match", "matchpickup_7536", (200, 300)),
                place("hat", "hatpickupcopy_7572", (400, 300)),
                place("dialclue", "dialclue_s43", (300, 100)),
                place("cane11", "candycanepickup1__7495", (200, 440)),
                place("cane12", "candycanepickup1__7495", (350, 440)),
                place("cane13", "candycanepickup1__7495", (500, 440)),
                place("tinymonkey5", MONKEY, (650, 200))]),
    # Room 6 (frame 7, "santa6"), behind door 2: the wall door and the balls' code.
    in_room(6, [place("arrow3back2", "arrowdirectionsanta6copy_7419", (10, 200)),
                place("ballclue", "ballclue_s43", (480, 60)),
                place("walldoor", "wallpouzlef_7480", (150, 60)),
                place("cane14", "candycanepickup1__7495", (500, 300)),
                place("cane15", "candycanepickup1__7495", (620, 300)),
                place("cane16", "candycanepickup1__7495", (500, 440)),
                place("tinymonkey6", MONKEY, (650, 160))]),
])

container("scene43_7396", 9, holder="scene43holder_s43",
          room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 5, 7: 6, 8: 4, 9: 6},
          labels={"santa1": 2, "santa2": 3, "santa3": 4, "santa4": 5, "santa5": 6, "santa6": 7, "santa4puzzle": 8,
                  "santa6puzzle": 9},
          inventory="inventorycopy44_7578", children=[
              place("snowfall", "snowfall_s43", (0, 0), frames=(1, 9)),
              place("puzzle", "puzzlesanta4_7623", (0, 0), frames=8),
              place("puzzle", "puzzlesanta6_7607", (0, 0), frames=9)])
