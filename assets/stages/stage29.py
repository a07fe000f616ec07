"""Stage 29: the swamp. The button box gives the flint, the man by the fire strikes it and leaves the sword,
the sword frees the third lever, the levers open the door over the key, the key opens the cave and the corn
goes to the swamp creature."""
from assetkit import *

stage(29)
sounds(rockshit=0.5, firefadeout=3.0, watersplashsoft=0.8)

COLOURS = ["red", "blue", "green", "yellow", "orange"]

inventory("inventorycopy30_4788", objects("inventoryobjects29_s29", {
    "objectflint": icon("objectflint_4798", caption="flint"),
    "objectsword": "objectsword_3540",
    "objectkey": "objectcoffingkey_5973",
    "objectcorn": icon("objectcorn2_4797", caption="corn"),
}, counter("objectminimonkeycopy30_4803")))

pickup("flintpickpu_4715", caption="flint")
pickup("cornpickup_4743", caption="corn")
arrows({
    "arrowdirection1copy25_4701": "to the man by the fire", "arrowdirection2copy25_4704": "to the button box",
    "arrowdirection3copy17_4740": "to the cave door"
})

# The button box: three colour buttons and the pull lever on its lid; open, it shows the flint.
for k, (symbol, frames) in enumerate([("button111_4709", 5), ("button222_4711", 5), ("button33_4712", 6)]):
    clip(symbol, frames, (80, 80), [hit(frames=(1, frames))], box=ALL, caption="button %d" % (k + 1),
         states={f: COLOURS[f - 1] for f in range(1, 6)})
clip("leverpullcopy4_4706", 15, (80, 110), [hit()], box=ALL, caption="pull lever",
     states={1: "up", 7: "pulled", (2, 6): "pulled", (8, 14): "springs back"})
clip("buttonbox_s29", 12, (400, 300), [
    place("button1", "button111_4709", (40, 30), frames=(1, 12)),
    place("button2", "button222_4711", (160, 30), frames=(1, 12)),
    place("button3", "button33_4712", (280, 30), frames=(1, 12)),
    place("pull", "leverpullcopy4_4706", (160, 160), frames=(1, 12)),
    place("flint", "flintpickpu_4715", (300, 200), frames=12)],
    labels={"open": 2}, box=ALL, caption="button box", states={1: "shut", 12: "open"})

# The man by the fire strikes the flint, then shows the sword.
clip("flintmove_4734", 5, (60, 50), box=ALL, caption="flint strike")
clip("dudeallscenecopy_4718", 20, (200, 260), [
    place(None, "flintmove_4734", (120, 30), frames=3),
    place("sword", "swordpickup_4732", (70, 190), frames=20), hit()],
    box=ALL, caption="man by the fire", states={3: "striking", 20: "done"})

# The lever panel: three levers turned by their step controls, the third tangled until the sword cuts it.
LEVER = {1: "down", 2: "middle", 3: "up"}
for symbol, k in [("levergcopy_4744", 1), ("leverg2_4750", 2)]:
    clip(symbol, 3, (80, 160), [place("turn", "Symbol20_4339", (10, 60, 60, 40), frames=(1, 3))],
         box=ALL, caption="lever %d" % k, states=LEVER)
clip("rattle_4752", 10, (80, 100), [hit()], box=ALL, caption="tangle", states={(2, 9): "too tangled"})
clip("leverg3_4751", 5, (80, 160), [
    place("tangle", "rattle_4752", (0, 20), frames=1),
    place("turn", "Symbol20_4339", (10, 60, 60, 40), frames=(2, 5))],
    box=ALL, caption="lever 3", states={1: "tangled", 2: "down", 3: "middle", 4: "up"})
clip("BUTTONPRESS_4754", 15, (80, 80), [hit()], box=ALL, caption="press button",
     states={2: "pressed", (3, 14): "wrong code"})

# The door that the levers open, over the key.
clip("swampdoor_s29", 24, (200, 200), [hit(), place("key", "keypickup2copy_5950", (70, 80), frames=24)],
     labels={"open": 11}, box=ALL, caption="door", states={1: "shut", 24: "open"})

# The cave door takes the key and holds the corn.
clip("cavedoor_4741", 24, (260, 340), [hit(), place("corn", "cornpickup_4743", (100, 200), frames=24)],
     labels={"open": 11}, box=ALL, caption="cave door", states={1: "shut", 24: "open", (2, 9): "won't open"})

# The swamp creature wants the corn; its splash shows while it refuses.
clip("splashgun_4692", 11, (120, 40), box=ALL, caption="wants corn")
clip("splashbutc_4690", 3, (180, 220), [place(None, "splashgun_4692", (30, -50), frames=2), hit()],
     box=ALL, caption="swamp creature", states={3: "fed"})

# The codes, written where the player passes.
clip("clue29buttons_s29", 1, (260, 50), box=ALL, caption="buttons 1 to 3: green, yellow, orange")
clip("clue29levers_s29", 1, (260, 50), box=ALL, caption="levers 1 to 3: up, middle, middle")

# Tiny monkeys: five in the rooms, five a level deeper in the nooks.
clip("tinynook29_s29", 1, (2880, 540), [
    in_room(1, place("tinymonkey1", "tinymonkeyallscene_2copy3_1332", (20, 470))),
    in_room(2, place("tinymonkey2", "tinymonkeyallscene_2copy2_1301", (300, 460))),
    in_room(2, place("tinymonkey3", "tinymonkeyallscene_2copy_1237", (880, 60))),
    in_room(3, place("tinymonkey4", "tinymonkeyallscene_2_927", (700, 100))),
    in_room(3, place("tinymonkey5", "tinymonkeyallscene_3_1367", (150, 470)))])

rooms("scene29holder_s29", 3, [
    place("nook", "tinynook29_s29"),
    # swamp01 (frame 2): the button box and the swamp creature.
    in_room(1, [place("buttonbox", "buttonbox_s29", (80, 120)),
                place("creature", "splashbutc_4690", (560, 150)),
                place("buttonclue", "clue29buttons_s29", (520, 20)),
                place("toswamp02", "arrowdirection1copy25_4701", (870, 220))]),
    # swamp02 (frame 3): the man by the fire, the lever panel, the press button and the door.
    in_room(2, [place("man", "dudeallscenecopy_4718", (90, 140)),
                place("lever1", "levergcopy_4744", (340, 80)),
                place("lever2", "leverg2_4750", (440, 80)),
                place("lever3", "leverg3_4751", (540, 80)),
                place("pressbutton", "BUTTONPRESS_4754", (660, 140)),
                place("door", "swampdoor_s29", (420, 300)),
                place("leverclue", "clue29levers_s29", (360, 20)),
                place("toswamp01", "arrowdirection2copy25_4704", (10, 220)),
                place("toswamp03", "arrowdirection3copy17_4740", (870, 220))]),
    # swamp03 (frame 4): the cave door.
    in_room(3, [place("cavedoor", "cavedoor_4741", (300, 100)),
                place("toswamp02b", "arrowdirection1copy25_4701", (10, 220))]),
    in_room(1, [place("tinymonkey6", "tinymonkeyallscene_972", (500, 460)),
                place("tinymonkey7", "tinymonkeyallscene2_973", (800, 60))]),
    in_room(2, place("tinymonkey8", "tinymonkeyallscene3_976", (700, 460))),
    in_room(3, [place("tinymonkey9", "tinymonkeyallscene_972", (650, 300)),
                place("tinymonkey10", "tinymonkeyallscene2_973", (880, 40))]),
])

container("scene29_4660", 4, holder="scene29holder_s29", room_of={1: 1, 2: 1, 3: 2, 4: 3},
          labels={"swamp01": 2, "swamp02": 3, "swamp03": 4}, inventory="inventorycopy30_4788")
