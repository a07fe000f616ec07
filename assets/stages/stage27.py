"""Stage 27: cliffs and cave people. Ten worms feed the frog, which gives the knob; the knob arms the
lever, whose pull on the tiles' code opens the cliff door and its key; the key opens the door to the
helmet, the caveman gives the meat leg for it, and the meat leg on the table calls the monster."""
from assetkit import *

stage(27)
sounds(footstepsoftwav=0.5, flyeat=0.8)

inventory("inventorycopy28_4477", objects("inventoryobjects27_s27", {
    "objectworm": icon("objectworm_4487", 11, caption="worms",
                       states={f: "%d worm%s" % (f - 1, "" if f == 2 else "s") for f in range(2, 12)}),
    "objectknob": "objectknob_3195",
    "objectkey": "objectcoffingkey_5973",
    "objecthelmet": icon("objecthelmet_4481", caption="helmet"),
    "objectmeatleg": icon("objectmeatleg_4486", caption="meat leg"),
}, counter("objectminimonkeycopy28_4495")))

for symbol, caption in [("wormpickup_4432", "worm"), ("helmetpickupcopy_4388", "helmet"),
                        ("meatlegpickup_4425", "meat leg")]:
    pickup(symbol, caption=caption)
arrows({
    "arrowdirection1copy23_4402": "to the frog", "arrowdirection2copy23_4399": "to the symbol tiles",
    "arrowdirection3copy15_4426": "to the caveman"
})
tiny_monkey("tinymonkeyallscene2copy2_4446")
tiny_monkey("tinymonkeyallscene_3copy2_4365", wave="tinymonkeyalljump_975")
# A hollow inside a room object, with a tiny monkey in it.
clip("nest_s27", 1, (60, 60), [place("tinymonkey", "tinymonkeyallscene_3copy2_4365", (5, 5))])

# The tiles' code, in the first room.
clip("tileclue_s27", 1, (300, 60), box=ALL, caption="tiles, left to right: star, tree, moon, fire, fish, bird")

# Cliff 1: the frog, which eats the worms and leaves the knob; the rock.
clip("frogshow_4438", 20, (180, 160))
clip("frogall_4435", 25, (180, 160),
     [place(None, "frogshow_4438", frames=2), place("knob", "knobpickup_4440", (60, 80), frames=25),
      place("nest", "nest_s27", (110, 10), frames=25), hit()],
     box=ALL, caption="frog", states={1: "hungry", 25: "full", 2: "says no"})
clip("rockmovec2_4427", 15, (200, 140), [hit(), place("nest", "nest_s27", (140, 70), frames=15)],
     box=(1, 14), shapes=[(15, (140, 0, 60, 140))], caption="rock")

# Cliff 2: the six symbol tiles, the lever with its knob socket, the cliff door.
SYMBOLS = {1: "sun", 2: "moon", 3: "star", 4: "fish", 5: "bird", 6: "tree", 7: "fire"}
tiles = ["symbolg2_4394", "symbolg1_4391", "symbolg3_4393", "symbolg4_4403", "symbolg5_4404", "symbolg6_4434"]
for symbol in tiles:
    frames = 8 if symbol == "symbolg4_4403" else 7
    clip(symbol, frames, (90, 90), [hit(frames=(1, 7))], box=ALL, caption="symbol tile", states=SYMBOLS)
clip("buttonggg_4397", 1, (60, 60), [hit()], box=ALL, caption="knob socket")
clip("leverpullcopy3_4396", 10, (120, 200), [place("socket", "buttonggg_4397", (30, 20), frames=1), hit(frames=2)],
     box=ALL, caption="lever",
     states={1: "no knob", 2: "knob fitted", 6: "pulled", (3, 5): "pulled", (7, 9): "springs back"})

# Cliff 3: the door to the helmet, the caveman with the meat leg, the table and the monster.
clip("doorgcopy12_4386", 22, (200, 300),
     [hit(), place("helmet", "helmetpickupcopy_4388", (70, 200), frames=22),
      place("nest", "nest_s27", (130, 20), frames=22)],
     labels={"open": 10}, box=ALL, caption="door", states={1: "locked", 22: "open", (2, 8): "won't open"})
clip("cavemanalll_4409", 3, (180, 280),
     [hit(), place("meatleg", "meatlegpickup_4425", (60, 200), frames=3),
      place("nest", "nest_s27", (120, 30), frames=3)],
     box=ALL, caption="caveman", states={1: "waiting", 3: "happy"})
clip("table_4383", 2, (200, 100), [hit()], box=ALL, caption="table", states={1: "empty", 2: "meat leg on it"})
clip("foremonster_4358", 198, (160, 200), labels={"loop": 150}, box=ALL, caption="monster",
     states={1: "away", 113: "here"})

rooms("scene27holder_s27", 3, [
    # Cliff 1 (frame 2, "cliff01"); a worm and a tiny monkey lie under the rock.
    in_room(1, [place("tileclue", "tileclue_s27", (330, 40)),
                place("frog", "frogall_4435", (100, 220)),
                place("worm1", "wormpickup_4432", (60, 460)),
                place("worm2", "wormpickup_4432", (400, 200)),
                place("worm3", "wormpickup_4432", (680, 160)),
                place("worm4", "wormpickup_4432", (520, 340)),
                place("tinymonkey6", "tinymonkeyallscene2copy2_4446", (590, 340)),
                place("rock", "rockmovec2_4427", (500, 300)),
                place("arrow02", "arrowdirection2copy23_4399", (880, 200))]),
    # Cliff 2 (frame 3, "cliff02").
    in_room(2, [[place("tile%d" % (k + 1), symbol, (160 + 110 * k, 60)) for k, symbol in enumerate(tiles)],
                place("lever", "leverpullcopy3_4396", (180, 220)),
                place("cliffdoor", "keydoor_s27", (420, 180)),
                place("worm5", "wormpickup_4432", (60, 460)),
                place("worm6", "wormpickup_4432", (300, 460)),
                place("worm7", "wormpickup_4432", (680, 300)),
                place("arrow01", "arrowdirection1copy23_4402", (10, 200)),
                place("arrow03", "arrowdirection3copy15_4426", (880, 200))]),
    # Cliff 3 (frame 4, "cliff03").
    in_room(3, [place("keydoor", "doorgcopy12_4386", (100, 120)),
                place("caveman", "cavemanalll_4409", (360, 140)),
                place("monster", "foremonster_4358", (640, 40)),
                place("table", "table_4383", (600, 300)),
                place("worm8", "wormpickup_4432", (120, 460)),
                place("worm9", "wormpickup_4432", (400, 460)),
                place("worm10", "wormpickup_4432", (560, 460)),
                place("arrow02back", "arrowdirection2copy23_4399", (10, 200))]),
    tiny_monkeys("tinymonkeyallscene2copy2_4446", [(1, 450, 120), (1, 20, 470), (2, 880, 20), (3, 880, 20),
                                                    (2, 660, 430)]),
])

container("scene27_4355", 4, holder="scene27holder_s27", room_of={1: 1, 2: 1, 3: 2, 4: 3},
          labels={"cliff01": 2, "cliff02": 3, "cliff03": 4}, inventory="inventorycopy28_4477")
