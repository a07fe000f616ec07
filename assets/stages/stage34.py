"""Stage 34: the cemetery. Six symbol circles set right move the knight off the cross; the cross opens
the grave, which holds the empty watering can; the shovel digs up the pump's handle, and the pump fills
the can; three rocks on the scale open the chapel, behind which the bush on the grave wants the water."""
from assetkit import *

stage(34)
sounds(watersplashsoft=0.8, zipfastwav=0.5)

# The stage's own inventory flash, the same as every stage's.
clip("circleflashcopy34_5589", 12, (100, 60))

inventory("inventorycopy35_5570", objects("inventoryobjects34_s34", {
    "objectkey": "objectcoffingkey_5973",
    "objectshovel": icon("objectshovel1_5574", caption="shovel"),
    "objectrock1": icon("objectrock1_5581", caption="rock"),
    "objectrock2": icon("objectrock2_5582", caption="rock"),
    "objectrock3": icon("objectrock3_5583", caption="rock"),
    "objectcross": icon("objectcross_5580", caption="cross"),
    "objecthandle": icon("objecthandle_5588", caption="pump handle"),
    "objectwateringcan": icon("objectwateringcan_5579", caption="empty watering can"),
    "objectwateringcanfull": icon("objectwateringcanfull_5584", caption="full watering can"),
}, counter("objectminimonkeycopy35_5585"), slot=narrow_slots),
    flash_cls="circleflashcopy34_5589")

for symbol, caption in [("shovelpickup_5525", "shovel"), ("rock01_5526", "rock"), ("rock02_5501", "rock"),
                        ("rock03_5527", "rock"), ("crosspickup_5523", "cross"), ("handlepickup_5495", "pump handle"),
                        ("wateringcanpickup_5506", "empty watering can"),
                        ("wateringcanfullpickup_5517", "full watering can")]:
    pickup(symbol, caption=caption)
arrow("arrowdirection1bcopy_5503", caption="to the graves")
arrow("arrowdirection2copy29_5502", caption="to the pump")
arrow("arrowdirection3in_5490", caption="into the chapel")

# The graves ("cemetry01"): the six symbol circles and their check button; the knight statue stands
# aside on its last frame, where the stone it stood on shows the cross; the grave top over the grave
# door with the empty watering can.
COLOURS = {1: "red", 2: "green", 3: "blue", 4: "yellow", 5: "white"}
circles = ["circleall01_5458", "circleall02_5461", "circleall03_5463", "circleall04_5464", "circleall05_5465",
           "circleall06_5466"]
for symbol in circles:
    clip(symbol, 5, (80, 80), [hit(frames=(1, 5))], box=ALL, caption="symbol circle", states=COLOURS)
clip("buttonmove_5455", 10, (100, 70), [hit()], box=ALL, caption="check the circles")
clip("circleclue_s34", 1, (330, 50), box=ALL,
     caption="circle code: yellow, green, yellow, blue, yellow, white")
clip("knightstone_s34", 1, (120, 80), [place("cross", "crosspickup_5523", (30, 22))], box=ALL, caption="stone")
clip("knight_5521", 80, (160, 300), [place("stone", "knightstone_s34", (20, 220), frames=80)],
     box=(1, 79), shapes=[(80, (0, 0, 20, 300))], caption="knight statue", states={1: "standing", 80: "moved"})
clip("gravetopmove_5519", 24, (220, 100), [hit()], labels={"unlock": 10}, box=ALL, caption="grave top",
     states={1: "bare", 24: "cross laid"})
clip("gravedoor_5504", 28, (200, 200), [hit(), place("wateringcan", "wateringcanpickup_5506", (70, 120), frames=28)],
     labels={"open": 10, "unlock": 11}, box=ALL, caption="grave door",
     states={1: "shut", 28: "open", (2, 8): "won't open"})

# The pump ("cemetry02"): the dirt pile holds the handle; the pump takes it and fills the can; three
# rocks for the scale, which opens the chapel door.
clip("ditpile_5493", 21, (180, 120), [hit(), place("handle", "handlepickup_5495", (60, 40), frames=21)],
     labels={"dig": 2}, box=ALL, caption="dirt pile", states={1: "heaped", 21: "dug"})
clip("pump_5515", 44, (160, 280),
     [hit(), hit((0, 140, 160, 140), name="playnowbutton2", frames=2),
      place("wateringcanfull", "wateringcanfullpickup_5517", (50, 200), frames=44)],
     labels={"place": 22}, box=ALL, caption="pump",
     states={1: "no handle", 2: "handle fitted", 44: "can filled", (3, 20): "nothing comes"})
clip("weights_5467", 4, (160, 140), [hit(frames=(1, 3))], box=ALL, caption="scale",
     states={1: "none of three rocks", 2: "one of three rocks", 3: "two of three rocks", 4: "all three rocks"})
clip("chapeldoor_5471", 28, (170, 320),
     [hit(), place("direction2", "arrowdirection3in_5490", (50, 110), frames=28)],
     labels={"open": 10, "unlock": 11}, box=ALL, caption="chapel door",
     states={1: "shut", 28: "open", (2, 8): "won't open"})

# The chapel's grave ("cemetry03"): the bush on the grave and its ghost.
clip("bushongrave_5509", 56, (260, 220), [hit()], labels={"pour": 16}, box=ALL, caption="bush on the grave",
     states={1: "dry", 56: "watered", (2, 14): "nothing happens"})
clip("ghost_s34", 3, (150, 200), box=ALL, caption="ghost", states={1: "hidden", 3: "risen"})

rooms("scene34holder_s34", 3, [
    # The graves (frame 2, "cemetry01").
    in_room(1, [[place("circle%d" % (k + 1), symbol, (40 + 90 * k, 70)) for k, symbol in enumerate(circles)],
                place("checkbutton", "buttonmove_5455", (600, 75)),
                place("circleclue", "circleclue_s34", (260, 170)),
                place("knight", "knight_5521", (620, 170)),
                place("gravetop", "gravetopmove_5519", (60, 400)),
                place("gravedoor", "gravedoor_5504", (340, 260)),
                place("arrow2", "arrowdirection2copy29_5502", (880, 200)),
                place("tinymonkey1", "tinymonkeyallscene2copy4_1996", (880, 20)),
                place("tinymonkey2", "tinymonkeyallscene2_1472", (20, 250)),
                place("tinymonkey3", "tinymonkeyallscene3copy2_1732", (570, 480))]),
    # The pump (frame 3, "cemetry02").
    in_room(2, [place("arrow1", "arrowdirection1bcopy_5503", (10, 200)),
                place("shovel", "shovelpickup_5525", (130, 470)),
                place("dirtpile", "ditpile_5493", (110, 300)),
                place("pump", "pump_5515", (340, 160)),
                place("rock1", "rock01_5526", (560, 460)),
                place("rock2", "rock02_5501", (660, 460)),
                place("rock3", "rock03_5527", (300, 40)),
                place("scale", "weights_5467", (540, 250)),
                place("chapeldoor", "chapeldoor_5471", (760, 40)),
                place("tinymonkey4", "tinymonkeyallscene2copy4_1996", (560, 60)),
                place("tinymonkey5", "tinymonkeyallscene2_1472", (20, 470)),
                place("tinymonkey6", "tinymonkeyallscene3copy2_1732", (710, 400))]),
    # The chapel's grave (frame 4, "cemetry03"), behind the chapel door.
    in_room(3, [place("arrow2back", "arrowdirection2copy29_5502", (10, 200)),
                place("bush", "bushongrave_5509", (300, 250)),
                place("ghost", "ghost_s34", (600, 80)),
                place("tinymonkey7", "tinymonkeyallscene2copy4_1996", (880, 20)),
                place("tinymonkey8", "tinymonkeyallscene2_1472", (120, 470)),
                place("tinymonkey9", "tinymonkeyallscene3copy2_1732", (400, 60)),
                place("tinymonkey10", "tinymonkeyallscene2copy4_1996", (660, 470))]),
])

container("scene34_5452", 4, holder="scene34holder_s34", room_of={1: 1, 2: 1, 3: 2, 4: 3},
          labels={"cemetry01": 2, "cemetry02": 3, "cemetry03": 4}, inventory="inventorycopy35_5570")
