"""Stage 22: the town with the tuk-tuks. The tipped bin gives the wheel for the broken tuk-tuk, which rides
out to where the sheet shows the codes of the crate's and the grass door's tiles; the grass door hides
the bat that breaks the planks, which hide three of the ten notes; the shopkeeper sells the ball for the
ten notes, and the boy wants the ball."""
from assetkit import *

stage(22)
sounds(aeroplanestart=2.0, crash=1.0)

inventory("inventorycopy22_3667", objects("inventoryobjects22_s22", {
    "objectdollars": icon("objectdollars_3676", 11, caption="notes",
                          states={f: "%d note%s" % (f - 1, "" if f == 2 else "s") for f in range(2, 12)}),
    "objectbat": icon("objectbat_3671", caption="bat"),
    "objectball": icon("objectball_3681", caption="ball"),
    "objectwheel": "objectwheel_3064",
}, counter("objectminimonkeycopy22_3682")))

pickup("dollarspickup_3663", caption="note")
pickup("dollarspickup2_3632", caption="note")
pickup("batpickup_3664", size=(80, 40), caption="bat")
pickup("ballpickup_3629", caption="ball")
pickup("wheelpickup_3665", caption="wheel")

# The tuk-tuks, each with its arrow inside: the broken one shows it once the wheel is on, and both once
# they stand parked again after a drive.
arrow("arrowdirection1copy17_3609", caption="to the shop")
arrow("arrowdirection2copy18_3606", caption="ride the tuk-tuk")
arrow("arrowdirection3copy10_3612", caption="ride back to the street")
clip("tuktukbrokerattle_3602", 10, (240, 180))
clip("tuktukall_3600", 45, (240, 180), [
    place(None, "tuktukbrokerattle_3602", (0, 0, 240, 180), frames=2),
    place("direction2", "arrowdirection2copy18_3606", (160, 10, 70, 100), frames=3),
    place("direction2", "arrowdirection2copy18_3606", (160, 10, 70, 100), frames=45), hit()],
    labels={"done": 45}, box=ALL, caption="tuk-tuk", states={1: "no wheel", 3: "wheel on", 45: "parked", 2: "won't go"})
clip("tuktukall2_3611", 45, (240, 180), [
    place("direction2", "arrowdirection3copy10_3612", (10, 10, 70, 100), frames=45), hit()],
    labels={"done": 45}, box=ALL, caption="tuk-tuk", states={45: "parked"})

# What the bin, the grass door and the planks hide lies under them until they move.
clip("trashall_3613", 11, (140, 170), [hit()], box=(1, 10), shapes=[(11, (0, 130, 140, 40))],
     caption="rubbish bin", states={1: "standing", 11: "tipped over"})
clip("grassdoor_3661", 9, (180, 260), [hit()], box=(1, 8), shapes=[(9, (0, 0, 30, 260))],
     caption="grass door", states={1: "shut", 9: "open"})
clip("planksall_3657", 22, (300, 200), [hit()], labels={"break": 10}, box=(1, 11),
     shapes=[((12, 22), (0, 170, 300, 30))], caption="planks", states={1: "whole", 22: "broken"})
clip("crate_3630", 11, (200, 160), [place("dollars", "dollarspickup2_3632", (70, 40), frames=11), hit()],
     box=ALL, caption="crate", states={1: "shut", 11: "open"})
clip("paper_3656", 1, (120, 80), [hit()], box=ALL, caption="paper")

# The shopkeeper hands the ball over at the end of his run; the boy wants it.
clip("shopkeepertable_3616", 20, (260, 300), [place("ball", "ballpickup_3629", (100, 220), frames=20), hit()],
     labels={"done": 14}, box=ALL, caption="shopkeeper", states={1: "wants ten notes", 20: "paid", (2, 12): "says no"})
clip("boyallscene_3638", 3, (120, 220), [hit()], labels={"done": 3}, box=ALL, caption="boy",
     states={1: "wants a ball", 3: "happy"})

# The tile views: three tiles each, a check and a close control; the sheet, which shows both codes.
COLOURS = ["red", "green", "blue", "yellow", "orange", "purple", "pink"]
for symbol, frames, caption in [("squareg01_3694", 7, "tile 1"), ("squareg02_3696", 7, "tile 2"),
                                ("squareg03_3697", 7, "tile 3"), ("squaregrass01_3704", 6, "tile 1"),
                                ("squaregrass02_3705", 6, "tile 2"), ("squaregrass03_3706", 6, "tile 3")]:
    clip(symbol, frames, (120, 120), [place("button01", "button01_3220", (50, 95), frames=(1, frames)),
                                      hit(frames=(1, frames))],
         box=ALL, caption=caption, states={f: COLOURS[f - 1] for f in range(1, frames + 1)})


def tile_panel(symbol, tiles, frames=6):
    return clip(symbol, frames, (960, 540), [
        [place("tile%d" % (k + 1), cls, (240 + 180 * k, 160), frames=(1, frames)) for k, cls in enumerate(tiles)],
        place("playnowbutton", "viewcheck_s25", (400, 360)),
        place("playnowbutton2", "viewclose_s25", (860, 20), frames=(1, frames))], box=ALL)


tile_panel("puzzlecopy_3691", ["squareg01_3694", "squareg02_3696", "squareg03_3697"])
tile_panel("puzzle3_3702", ["squaregrass01_3704", "squaregrass02_3705", "squaregrass03_3706"])
clip("sheetcrate_s22", 1, (560, 60), box=ALL, caption="crate tiles from the left: blue, pink, purple")
clip("sheetgrass_s22", 1, (560, 60), box=ALL, caption="grass door tiles from the left: blue, purple, green")
clip("puzzlesheet_3708", 1, (960, 540), [place("crate", "sheetcrate_s22", (200, 180)),
                                         place("grass", "sheetgrass_s22", (200, 280)),
                                         place("playnowbutton", "viewclose_s25", (860, 20))],
     box=ALL, caption="sheet")

clip("tinynook22a_s22", 1, (960, 540), [place("tinymonkey", "tinymonkeyallscene_2c_3580", (540, 470))])
clip("tinynook22b_s22", 1, (960, 540), [place("tinymonkey", "tinymonkeyallscene_2b_3599", (300, 470))])
tiny_monkey("tinymonkeyallscene_2c_3580", wave="tinymonkeyallwavecopy7_1443")
tiny_monkey("tinymonkeyallscene_2b_3599", wave="tinymonkeyalljump_975")

rooms("scene22holder_s22", 4, [
    in_room(1, place("nook1", "tinynook22a_s22")),
    in_room(2, place("nook2", "tinynook22b_s22")),
    # Room 1 (frame 2), the street: the broken tuk-tuk, the bin over the wheel, the boy.
    in_room(1, [place("tuktuk", "tuktukall_3600", (60, 200)),
                place("wheel", "wheelpickup_3665", (420, 300)),
                place("trash", "trashall_3613", (380, 240)),
                place("boy", "boyallscene_3638", (600, 150)),
                place("dollars1", "dollarspickup_3663", (80, 450)),
                place("dollars2", "dollarspickup_3663", (300, 460)),
                place("toshop", "arrowdirection1copy17_3609", (860, 200)),
                place("tohouse", "arrowdirection6_3654", (20, 60), caption="to the house")]),
    # Room 2 (frame 3, "house"): the grass door's code, the grass door over the bat, the planks over three
    # notes.
    in_room(2, [place("grassclue", "sheetgrass_s22", (260, 20, 330, 60)),
                place("bat", "batpickup_3664", (140, 220)),
                place("grassdoor", "grassdoor_3661", (100, 120)),
                place("dollars3", "dollarspickup_3663", (440, 250)),
                place("dollars4", "dollarspickup_3663", (520, 250)),
                place("dollars5", "dollarspickup_3663", (600, 250)),
                place("planks", "planksall_3657", (400, 180)),
                place("dollars6", "dollarspickup_3663", (760, 60)),
                place("tostreet", "arrowdirection2copy14_3043", (20, 200), caption="to the street"),
                place("toshop2", "arrowdirection5_3653", (860, 200), caption="on to the shop")]),
    # Room 3 (frame 4, "outside"), reached only by the tuk-tuk: the other tuk-tuk and the paper.
    in_room(3, [place("tuktuk2", "tuktukall2_3611", (560, 200)),
                place("paper", "paper_3656", (200, 380)),
                place("dollars7", "dollarspickup_3663", (100, 100)),
                place("dollars8", "dollarspickup_3663", (420, 460))]),
    # Room 4 (frame 7, "shop"): the crate's code, the crate with a note inside, the shopkeeper with the ball.
    in_room(4, [place("crateclue", "sheetcrate_s22", (80, 180, 320, 60)),
                place("crate", "crate_3630", (120, 260)),
                place("shopkeeper", "shopkeepertable_3616", (450, 120)),
                place("dollars9", "dollarspickup_3663", (780, 60)),
                place("tostreet2", "arrowdirection2copy14_3043", (20, 200), caption="to the street"),
                place("tohouse2", "arrowdirection6_3654", (860, 200), caption="to the house")]),
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 300, 20), (1, 880, 20), (2, 450, 40), (2, 880, 60),
                                                  (3, 880, 20), (3, 40, 470), (4, 350, 30), (4, 40, 470)]),
])

container("scene22_3574", 8, holder="scene22holder_s22", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 2, 7: 4, 8: 3},
          labels={"house": 3, "outside": 4, "puzzle": 5, "puzzle3": 6, "shop": 7, "sheet": 8},
          inventory="inventorycopy22_3667", children=[
              place("puzzle", "puzzlecopy_3691", (0, 0), frames=5),
              place("puzzle", "puzzle3_3702", (0, 0), frames=6),
              place("puzzle", "puzzlesheet_3708", (0, 0), frames=8)])
