"""Stage 28: the candy castle. The box's square lock opens the box and the guards step aside; the three
sweets laid on their places open the inner door with the key, the key opens the castle door, the
closet's circle lock opens the closet with the umbrella, and the clown takes the umbrella."""
from assetkit import *

stage(28)
sounds(footstepsoftwav=0.5, prd=0.6)

inventory("inventorycopy29_4615", objects("inventoryobjects28_s28", {
    "objectcandy": icon("objectmeatcandy_4624", caption="candy"),
    "objectlolly": icon("objectlolly_4629", caption="lolly"),
    "objectbear": icon("objectgummybear_4625", caption="gummy bear"),
    "objectkey": "objectcoffingkey_5973",
    "objectumbrella": icon("objectumbrella_4626", caption="umbrella"),
}, counter("objectminimonkeycopy29_4630")))

for symbol, caption in [("candypickup_4573", "candy"), ("lollypickup_4536", "lolly"),
                        ("teddypickup_4561", "gummy bear"), ("umbrellapickup_4610", "umbrella")]:
    pickup(symbol, caption=caption)
arrows({
    "arrowdirection1b_4604": "back to the castle door", "arrowdirection1copy24_4564": "to the guards",
    "arrowdirection2copy24_4550": "to the castle door", "arrowdirection3copy16_4568": "to the clown"
})
tiny_monkey("tinymonkeyallscene2copy3_4576", wave="tinymonkeyalljump_975")
NESTED_MONKEY = "tinymonkeyallscene_2copy12_2042"

# The codes of the two locks, in the rooms of their openers.
clip("squareclue_s28", 1, (200, 60), box=ALL, caption="box lock: 9 6 3")
clip("circleclue_s28", 1, (260, 60), box=ALL, caption="closet lock: white, green, blue, yellow")

# Castle 1: the box with its square lock, the guards in the way, the clouds and the bush over two sweets.
clip("boxopen_4557", 20, (160, 120), [hit(), place("tinymonkey", NESTED_MONKEY, (100, 10), frames=20)],
     box=ALL, caption="box", states={1: "shut", 20: "open"})
clip("guardallstand_4538", 61, (220, 320),
     [hit(), place("direction2", "arrowdirection2copy24_4550", (140, 120), frames=61)],
     box=(1, 60), shapes=[(61, (0, 0, 80, 320))], caption="guards",
     states={1: "in the way", 2: "grumpy", 61: "stepped aside"})
clip("cloudsmove_4510", 15, (240, 100), [hit()], box=(1, 14), shapes=[(15, (180, 0, 60, 100))], caption="clouds")
clip("bushmovecopy10_4553", 15, (180, 140), [hit()], box=(1, 14), shapes=[(15, (0, 0, 50, 140))], caption="bush")

# Castle 2: the three places and the offering counter that opens the inner door; the castle door; the
# bricks over the gummy bear.
for symbol, caption, laid in [("candyplace_4533", "candy place", "candy"), ("lollyplace_4574", "lolly place", "lolly"),
                              ("teddyplace_4563", "bear place", "gummy bear")]:
    clip(symbol, 2, (120, 80), [hit()], box=ALL, caption=caption, states={1: "empty", 2: laid})
clip("doorcontrol_4575", 4, (140, 60), box=ALL, caption="offerings",
     states={1: "none of three sweets", 2: "one of three sweets", 3: "two of three sweets", 4: "all three sweets"})
clip("castledoor_4566", 24, (220, 340),
     [hit(), place("direction2", "arrowdirection3copy16_4568", (75, 120), frames=24),
      place("tinymonkey", NESTED_MONKEY, (160, 10), frames=24)],
     labels={"open": 11}, box=ALL, caption="castle door", states={1: "locked", 24: "open", (2, 9): "won't open"})
clip("bricksmove_4612", 12, (160, 100), [hit()], box=(1, 11), shapes=[(12, (120, 0, 40, 100))], caption="bricks")

# Castle 3: the closet with its circle lock and the umbrella; the clown.
clip("cabintet_4605", 20, (200, 300),
     [hit(), place("umbrella", "umbrellapickup_4610", (70, 200), frames=20),
      place("tinymonkey", NESTED_MONKEY, (140, 10), frames=20)],
     box=ALL, caption="closet", states={1: "shut", 20: "open"})
clip("clownallshow_4600", 30, (200, 300))
clip("clownallscene_4594", 287, (200, 300), [place(None, "clownallshow_4600", frames=2), hit()],
     labels={"loop": 200}, box=ALL, caption="clown", states={1: "waiting", 3: "happy", 2: "says no"})

# The square lock: three squares of ten digits. The circle lock: four circles of five colours.
DIGITS = {f: "%d" % (f - 1) for f in range(1, 11)}
COLOURS = {1: "red", 2: "blue", 3: "green", 4: "yellow", 5: "white"}
squares = ["square001_4652", "square002as_4655", "square003copy_4656"]
circles = ["circle001_4642", "circle002_4646", "circle003_4645", "circle004_4647"]
for symbols, frames, caption, states in [(squares, 10, "lock square", DIGITS), (circles, 5, "lock circle", COLOURS)]:
    for symbol in symbols:
        clip(symbol, frames, (120, 120), [place("button01", "keypadbutton_s23", (0, 0, 120, 120), frames=(1, frames)),
                                          hit(frames=(1, frames))], box=ALL, caption=caption, states=states)
clip("puzzlecopy4_4651", 8, (960, 540), [
    [place("square%d" % (k + 1), symbol, (240 + 180 * k, 160), frames=(1, 8)) for k, symbol in enumerate(squares)],
    place("playnowbutton", "viewcheck_s25", (400, 380, 160, 70)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="box lock")
clip("puzzle2copy_4639", 8, (960, 540), [
    [place("circle%d" % (k + 1), symbol, (150 + 170 * k, 160), frames=(1, 8)) for k, symbol in enumerate(circles)],
    place("playnowbutton", "viewcheck_s25", (400, 380, 160, 70)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="closet lock")

MONKEY = "tinymonkeyallscene2copy3_4576"
rooms("scene28holder_s28", 3, [
    # Castle 1 (frame 2, "castle01"): the candy under the clouds, the lolly under the bush.
    in_room(1, [place("squareclue", "squareclue_s28", (300, 200)),
                place("box", "boxopen_4557", (120, 320)),
                place("candy", "candypickup_4573", (340, 40)),
                place("tinymonkey7", MONKEY, (420, 40)),
                place("clouds", "cloudsmove_4510", (300, 20)),
                place("lolly", "lollypickup_4536", (500, 360)),
                place("bush", "bushmovecopy10_4553", (460, 320)),
                place("guards", "guardallstand_4538", (640, 40))]),
    # Castle 2 (frame 3, "castle02"), behind the guards: the gummy bear under the bricks.
    in_room(2, [place("arrow01", "arrowdirection1copy24_4564", (10, 200)),
                place("door1", "keydoor_s27", (110, 70)),
                place("doorcontrol", "doorcontrol_4575", (360, 60)),
                place("candyplace", "candyplace_4533", (100, 400)),
                place("lollyplace", "lollyplace_4574", (250, 400)),
                place("bearplace", "teddyplace_4563", (400, 400)),
                place("castledoor", "castledoor_4566", (520, 40)),
                place("bear", "teddypickup_4561", (765, 125)),
                place("tinymonkey6", MONKEY, (830, 160)),
                place("bricks", "bricksmove_4612", (760, 120))]),
    # Castle 3 (frame 4, "castle03"), behind the castle door.
    in_room(3, [place("arrow02", "arrowdirection1b_4604", (10, 200)),
                place("circleclue", "circleclue_s28", (380, 40)),
                place("closet", "cabintet_4605", (120, 120)),
                place("clown", "clownallscene_4594", (440, 120))]),
    tiny_monkeys(MONKEY, [(1, 450, 120), (1, 20, 470), (2, 880, 20), (3, 880, 20), (3, 660, 430)]),
])

container("scene28_4507", 6, holder="scene28holder_s28", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 1, 6: 3},
          labels={"castle01": 2, "castle02": 3, "castle03": 4, "puzzle1": 5, "puzzle2": 6},
          inventory="inventorycopy29_4615", children=[
              place("puzzle", "puzzlecopy4_4651", (0, 0), frames=5),
              place("puzzle", "puzzle2copy_4639", (0, 0), frames=6)])
