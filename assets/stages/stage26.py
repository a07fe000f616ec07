"""Stage 26: the snowy village. The clue opens the nine-square lock of the bridge gate; behind it the
snowman man takes ten pieces of wood and leaves the axe, the axe chops the crate open on the code of the
colour dials, the dials open the snow door and the bird takes the sock behind it."""
from assetkit import *

stage(26)
sounds(snowthump=0.5, opendrawerwav=0.7, swordswingwav=0.5)

inventory("inventorycopy27_4295", objects("inventoryobjects26_s26", {
    "objectaxe": "objectaxe_2117",
    "objectwood": icon("objectwood_4299", 11, caption="wood",
                       states={f: "%d piece%s" % (f - 1, "" if f == 2 else "s") for f in range(2, 12)}),
    "objectsock": icon("objecttubesock_4312", caption="sock"),
}, counter("objectminimonkeycopy27_4313")))

for symbol, caption in [("axepixku_4269", "axe"), ("tubesock_4281", "sock"), ("woodpickup_4273", "wood"),
                        ("woodpickup2_4286", "wood")]:
    pickup(symbol, caption=caption)
arrows({
    "arrowdirection1copy22_4226": "to the bridge gate", "arrowdirection3copy14_4238": "to the snow door",
    "arrowdirection2b_4234": "to the snowman"
})
tiny_monkey("tinymonkeyallscene_2a_4208")
MONKEY = "tinymonkeyallscene_2a_4208"
clip("snowfall_s26", 1, (960, 640))

# The code of the colour dials, inside the crate.
clip("dialclue_s26", 1, (180, 70), box=ALL,
     caption="dials from the left: left, down left, down right, up right")
clip("squareclue_s26", 1, (360, 80), box=ALL, caption="lock squares, rows from the top: 9 6 3, 7 1 8, 1 8 5")

# House 1: the bird, the bridge gate and its clue, the tree with wood behind it.
clip("birdscene_4243", 3, (140, 140), [hit()], box=ALL, caption="bird", states={1: "waiting", 3: "has the sock"})
clip("bridgedoor_4229", 18, (220, 340),
     [hit(), place("direction2", "arrowdirection2b_4234", (75, 120), frames=18),
      place("tinymonkey", MONKEY, (150, 20), frames=18)],
     labels={"open": 10}, box=ALL, caption="bridge gate", states={1: "shut", 18: "open"})
clip("cluepress_4288", 1, (120, 80), [hit()], box=ALL, caption="clue")
clip("treemove_4204", 13, (200, 260),
     [hit(), place("wood1", "woodpickup2_4286", (20, 190), frames=13),
      place("wood2", "woodpickup2_4286", (90, 190), frames=13),
      place("tinymonkey", MONKEY, (140, 20), frames=13)],
     box=(1, 12), shapes=[(13, (0, 0, 200, 40))], caption="tree")

# House 2, behind the bridge gate: the snowman man, who leaves the axe; the crate.
clip("snowdudescene_4257", 61, (200, 300),
     [hit(), place("axe", "axepixku_4269", (70, 230), frames=61), place("tinymonkey", MONKEY, (145, 40), frames=61)],
     box=ALL, caption="snowman man", states={1: "waiting", 61: "done"})
clip("crateallcopy_4279", 35, (220, 180),
     [hit(), place("clue", "dialclue_s26", (20, 90), frames=35), place("tinymonkey", MONKEY, (160, 10), frames=35)],
     labels={"open": 11}, box=ALL, caption="crate", states={1: "shut", 35: "chopped open"})

# House 3: the snow door with the sock, the window and the snowy branch with wood in them.
clip("snowdoor_4239", 13, (220, 320),
     [hit(), place("sock", "tubesock_4281", (80, 200), frames=13), place("tinymonkey", MONKEY, (150, 20), frames=13)],
     box=ALL, caption="snow door", states={1: "shut", 13: "open"})
clip("windowopen_4235", 11, (160, 140),
     [hit(), place("wood", "woodpickup2_4286", (20, 70), frames=11), place("tinymonkey", MONKEY, (100, 40), frames=11)],
     box=ALL, caption="window", states={1: "shut", 11: "open"})
clip("woodpickup2_4275", 11, (200, 100),
     [hit(), place("wood", "woodpickup2_4286", (30, 24), frames=11), place("tinymonkey", MONKEY, (130, 24), frames=11)],
     box=ALL, caption="snowy branch", states={1: "snowy", 11: "shaken"})

# The nine-square lock: each square turns by its step control, ten digits 0 to 9.
DIGITS = {f: "%d" % (f - 1) for f in range(1, 11)}
squares = ["button01copy7_4338", "button02_4340", "button03_4341", "button04_4342", "button05_4343",
           "button06_4344", "button07_4345", "button08_4346", "button09_4347"]
for symbol in squares:
    clip(symbol, 11, (100, 100), [place("turn", "Symbol20_4339", (55, 55, 40, 40), frames=(1, 10))],
         box=ALL, caption="lock square", states=DIGITS)
clip("puzzle3copy4_4336", 8, (960, 540), [
    [place("square%d" % (k + 1), symbol, (300 + 120 * (k % 3), 60 + 120 * (k // 3)), frames=(1, 8))
     for k, symbol in enumerate(squares)],
    place("playnowbutton", "viewcheck_s25", (400, 430, 160, 70)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="nine-square lock")

# The colour dials, turned on a press: eight directions.
DIRECTIONS = {1: "up", 2: "up right", 3: "right", 4: "down right", 5: "down", 6: "down left", 7: "left",
              8: "up left"}
dials = [("cirturn_4324", "yellow dial"), ("cirturn2_4326", "blue dial"), ("cirturn3_4328", "red dial"),
         ("cirturn4_4330", "white dial")]
for symbol, caption in dials:
    clip(symbol, 9, (140, 140), [hit(frames=(1, 8))], box=ALL, caption=caption, states=DIRECTIONS)
clip("puzzlecopy3_4322", 8, (960, 540), [
    [place("dial%d" % (k + 1), symbol, (140 + 180 * k, 160), frames=(1, 8)) for k, (symbol, _) in enumerate(dials)],
    place("playnowbutton", "viewcheck_s25", (400, 380, 160, 70)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="colour dials")

# The clue view: the code of the lock squares.
clip("puzzleclue_4348", 1, (960, 540), [place("clue", "squareclue_s26", (300, 200)),
                                        place("crossbutton", "viewclose_s25", (860, 20, 80, 80))],
     box=ALL, caption="clue")

for room, spot in [(1, (450, 10)), (2, (880, 20)), (3, (880, 20))]:
    clip("tinynook26_%d_s26" % room, 1, (960, 540), [place("tinymonkey", MONKEY, spot)])

rooms("scene26holder_s26", 3, [
    [in_room(k, place("nook%d" % k, "tinynook26_%d_s26" % k)) for k in (1, 2, 3)],
    # House 1 (frame 2, "house01").
    in_room(1, [place("bird", "birdscene_4243", (80, 80)),
                place("cluebutton", "cluepress_4288", (100, 300)),
                place("bridgedoor", "bridgedoor_4229", (340, 120)),
                place("tree", "treemove_4204", (620, 60)),
                place("wood1", "woodpickup_4273", (60, 460)),
                place("wood2", "woodpickup_4273", (300, 470)),
                place("wood3", "woodpickup_4273", (620, 460)),
                place("arrow03", "arrowdirection3copy14_4238", (880, 200))]),
    # House 2 (frame 3, "house02"), behind the bridge gate.
    in_room(2, [place("arrow01", "arrowdirection1copy22_4226", (10, 200)),
                place("snowman", "snowdudescene_4257", (140, 120)),
                place("crate", "crateallcopy_4279", (440, 260)),
                place("wood4", "woodpickup_4273", (700, 160))]),
    # House 3 (frame 4, "house03"), with the code of its snow door's dials.
    in_room(3, [place("arrow01b", "arrowdirection1copy22_4226", (10, 200)),
                place("dialclue", "dialclue_s26", (380, 470)),
                place("window", "windowopen_4235", (120, 80)),
                place("snowdoor", "snowdoor_4239", (380, 100)),
                place("branch", "woodpickup2_4275", (650, 120)),
                place("wood5", "woodpickup_4273", (140, 460)),
                place("wood6", "woodpickup_4273", (640, 460))]),
])

container("scene26_4199", 7, holder="scene26holder_s26", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 3, 6: 1, 7: 1},
          labels={"house01": 2, "house02": 3, "house03": 4, "puzzle": 5, "puzzle1": 6, "clue": 7},
          inventory="inventorycopy27_4295", children=[
              place("snowfall", "snowfall_s26", (0, 0), frames=(1, 7)),
              place("puzzle", "puzzlecopy3_4322", (0, 0), frames=5),
              place("puzzle", "puzzle3copy4_4336", (0, 0), frames=6),
              place("puzzle", "puzzleclue_4348", (0, 0), frames=7)])
