"""Stage 16: the goblin's house. The key behind the window opens the blue door into the house; the colour
circles open the cabinet with the knife, the knife the floor plank over the second key, the second key
the brick, and the tiles the box; the six shields, two behind the brick and one in the box, are the
goblin's price."""
from assetkit import *

stage(16)
sounds(opendrawerwav=0.7, firefadeout=3.0, ropesnap=0.6)

inventory("inventorycopy16_2792", objects("inventoryobjects16_s16", {
    "objectkey": "objectcoffingkey_5973",
    "objectkey2": "objectkey2_2805",
    "objectknife": "objectknife_2796",
    "objectcoin": "objectcoin_2800",
}, counter("objectminimonkeycopy16_2806")))

pickup("pocketknifepickup_2755", 6, (80, 40), caption="knife")
pickup("keypickup_2759", 6, (60, 40), caption="second key")
pickup("shieldpickup2_2791", 6, (50, 50), caption="coin")
pickup("shieldpickup_2753", 6, (50, 50), caption="coin")
arrow("arrowdirection1copy11_2709", caption="into the house")
tiny_monkey("tinymonkeyallscene2copy12_2783")

# The cabinet's close-up: three colour circles, the second and third turned by a step control inside
# them, and the check button; the panel runs back to frame 1 on a wrong code, the circles kept.
COLOURS = {1: "red", 2: "blue", 3: "green", 4: "yellow"}
clip("ButtonCircle2_2821", 1, (60, 60), [hit()], caption="turn")
clip("hillcirclebutton01blue_2816", 4, (120, 120), [hit(frames=(1, 4))], box=ALL, caption="colour circle",
     states=COLOURS)
for symbol in ["hillcirclebutton02blue_2818", "hillcirclebutton03blue_2820"]:
    clip(symbol, 4, (120, 120), [place("turn", "ButtonCircle2_2821", (30, 30), frames=(1, 4))], box=ALL,
         caption="colour circle", states=COLOURS)
clip("butt_2826", 1, (200, 80), [hit(name="playnowbuttong")], box=ALL, caption="check")
clip("Puzzle_2814", 6, (960, 540), [
    place("circle1", "hillcirclebutton01blue_2816", (250, 160), frames=(1, 6)),
    place("circle2", "hillcirclebutton02blue_2818", (420, 160), frames=(1, 6)),
    place("circle3", "hillcirclebutton03blue_2820", (590, 160), frames=(1, 6)),
    place("check", "butt_2826", (380, 340)),
    place("playnowbutton2", "viewclose_s25", (860, 20, 80, 80))], box=ALL)

# The box's close-up: three tiles of five faces, checked by the panel's own second hit area.
FACES = {1: "sun", 2: "moon", 3: "star", 4: "tree", 5: "fish"}
for symbol in ["trapdoorbutton01hilldoor_2830", "trapdoorbutton02hilldoor_2834", "trapdoorbutton03hilldoor_2835"]:
    clip(symbol, 5, (120, 120), [hit(frames=(1, 5))], box=ALL, caption="tile", states=FACES)
clip("puzzle2_2828", 6, (960, 540), [
    place("tile1", "trapdoorbutton01hilldoor_2830", (250, 160), frames=(1, 6)),
    place("tile2", "trapdoorbutton02hilldoor_2834", (420, 160), frames=(1, 6)),
    place("tile3", "trapdoorbutton03hilldoor_2835", (590, 160), frames=(1, 6)),
    place("playnowbutton", "viewclose_s25", (860, 20, 80, 80)),
    place("playnowbutton2", "viewcheck_s25", (380, 340, 200, 80))], box=ALL)
clip("tileclue_s16", 1, (240, 50), box=ALL, caption="tiles: star, fish, moon")

# Outside: the window over the key, the blue door into the house, the tipped squash over a shield, and
# the clue picture, which shows the circles' colours for a while.
clip("windowhouse_2712", 20, (180, 140), [hit(), place("key", "keypickupcopy6_2715", (60, 50), frames=20)],
     box=(1, 19), shapes=[(20, (0, 116, 180, 24))], caption="window", states={20: "open"})
clip("bluedoor_2704", 26, (200, 300), [hit(), place("direction2", "arrowdirection1copy11_2709", (60, 100), frames=26)],
     labels={"unlock": 10}, box=(1, 25),
     shapes=[(26, (0, 276, 200, 24))], caption="blue door", states={1: "shut", 26: "open", (2, 6): "won't open"})
clip("tipsquash3_2719", 10, (160, 100), [hit()], box=(1, 9),
     shapes=[(10, (0, 76, 160, 24))], caption="squash", states={10: "tipped over"})
clip("cluepicture_s16", 1, (300, 120), box=ALL, caption="circles: yellow, blue, green")
clip("clue_2788", 22, (220, 160), [hit(), place("picture", "cluepicture_s16", (0, -130), frames=(2, 21))],
     box=ALL, caption="picture", states={(2, 21): "swings"})

# Inside: the cabinet over the knife, the plank over the second key, the brick over two shields, the box
# with a shield, and the goblin, who wants all six.
clip("cabinetdoorall_2750", 21, (180, 240), [hit(), place("knife", "pocketknifepickup_2755", (50, 100), frames=21)],
     labels={"unlock": 2}, box=(1, 20),
     shapes=[(21, (0, 216, 180, 24))], caption="cabinet", states={1: "shut", 21: "open"})
clip("floorplank_2757", 28, (240, 60), [hit(), place("key2", "keypickup_2759", (90, 10), frames=28)],
     labels={"unlock": 12}, box=(1, 27),
     shapes=[(28, (0, 0, 80, 60))], caption="floor plank", states={1: "nailed", 28: "lifted"})
clip("brickinhouseall_2789", 31, (140, 80), [hit(), place("shield1", "shieldpickup_2753", (10, 0), frames=31),
                                             place("shield2", "shieldpickup_2753", (80, 0), frames=31)],
     labels={"unlock": 12}, box=(1, 30),
     shapes=[(31, (0, 56, 140, 24))], caption="loose brick", states={1: "in the wall", 31: "out", (2, 9): "stuck"})
clip("lidboxf_2768", 11, (160, 120), [hit(), place("shield", "shieldpickup_2753", (55, 35), frames=11)],
     box=(1, 10), shapes=[(11, (0, 96, 160, 24))], caption="box", states={1: "shut", 11: "open"})
clip("goblinstandshow_2778", 40, (180, 260))
clip("goblinall_2770", 63, (180, 260), [hit(), place(None, "goblinstandshow_2778", frames=2)], box=ALL,
     caption="goblin", states={2: "not enough", 63: "paid"})

for k, spots in enumerate([[(880, 20), (20, 470)], [(880, 20)]]):
    clip("tinynook16_%d_s16" % (k + 1), 1, (960, 540),
         [place("tinymonkey%d" % (j + 1), "tinymonkeyallscene_2copy12_2042", xy) for j, xy in enumerate(spots)])

rooms("scene16holder_s16", 2, [
    [in_room(k, place("nook%d" % k, "tinynook16_%d_s16" % k)) for k in (1, 2)],
    # Room 1 (frame 2): outside the house.
    in_room(1, [place("window", "windowhouse_2712", (80, 60)),
                place("bluedoor", "bluedoor_2704", (380, 100)),
                place("shield1", "shieldpickup2_2791", (630, 400)),
                place("squash", "tipsquash3_2719", (590, 380)),
                place("shield2", "shieldpickup2_2791", (320, 460)),
                place("clue", "clue_2788", (80, 330))]),
    # Room 2 (frames 3 to 5): inside the house.
    in_room(2, [place("cabinet", "cabinetdoorall_2750", (100, 100)),
                place("brick", "brickinhouseall_2789", (300, 110)),
                place("shield3", "shieldpickup2_2791", (470, 130)),
                place("tileclue", "tileclue_s16", (300, 220)),
                place("housebox", "lidboxf_2768", (420, 290)),
                place("plank", "floorplank_2757", (120, 440)),
                place("goblin", "goblinall_2770", (600, 100))]),
    # Ten tiny monkeys: three in nooks and six in the rooms of the pool, then the stage's own.
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 280, 40), (1, 700, 60), (2, 20, 470), (2, 450, 20),
                                                  (1, 620, 200), (2, 420, 450)]),
    in_room(2, place("tinymonkey7", "tinymonkeyallscene2copy12_2783", (700, 420))),
])

container("scene16_2701", 5, holder="scene16holder_s16", room_of={1: 1, 2: 1, 3: 2, 4: 2, 5: 2},
          labels={"room": 3, "puzzle": 4, "puzzle2": 5}, inventory="inventorycopy16_2792", children=[
              place("direction2", "arrowdirection1copy3_2028", (10, 220), frames=3, caption="out of the house"),
              place("puzzle", "Puzzle_2814", (0, 0), frames=4),
              place("puzzle", "puzzle2_2828", (0, 0), frames=5)])
