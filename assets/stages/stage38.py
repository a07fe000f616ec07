"""Stage 38: the army base. The finale soldier wants sixteen bullets, each inside a room object: the snow
pile dug with the spade, the soldier in bed once fed, and the runs and doors that the sandbag, the
explosives, the flag, the beret, the cabinet key, the car jack, the keypad and three dial locks open."""
from assetkit import *

stage(38)
sounds(wheelsqueal=1.0, snowthump=0.5)


def bullets(pieces, frames):
    """The bullet count each frame of the bullet icon shows."""
    return {f: "%d bullet%s" % (f - 1, "" if f == 2 else "s") for f in range(2, frames + 1)}


inventory("inventorycopy39_6384", objects("inventoryobjects38_s38", {
    "objectsandbag": icon("objectsandbag_6388", caption="sandbag"),
    "objectexplosives": icon("objectexplosives_6395", caption="explosives"),
    "objectspade": "objectspade_2575",
    "objectflag": icon("objectflag_6393", caption="flag"),
    "objectfood": icon("objectfood_6403", caption="food"),
    "objectberet": icon("objectberet_6402", caption="beret"),
    "objectkeycabinet": icon("objectkeycabinet_6404", caption="cabinet key"),
    "objectcarjack": icon("objectcarjack_6396", caption="car jack"),
    "objectbullets": icon("objectbullets_6397", 19, caption="bullets", states=bullets(16, 19)),
}, counter("objectminimonkeycopy39_6399"), slot=narrow_slots))

arrows({"arrowdirectionarmy01_6268": "to the crane", "arrowdirectionarmy02_6267": "to the tree",
        "arrowdirectionarmy03_6296": "to the flag pole", "arrowdirectionarmy04_6295": "to the tent",
        "arrowdirectionarmy05_6288": "to the snow pile", "arrowdirectioncastle04bcopy_6225": "through the gate",
        "arrowdirectionarmybase06_6294": "through the barn to the jeep",
        "arrowdirectionarmy07_6346": "past the guard to the cabin", "arrowdirectionarmybase04_6278": "down the hole"})

pickups({"sandbags_6279": "sandbag", "beretpickup_6347": "beret", "carjackpickp_6322": "car jack",
         "explosivespickup_6212": "explosives", "flagpickup_6333": "flag", "foodpickup_6302": "food",
         "keypickupcopy18_6350": "cabinet key", "spadepickup_6274": "spade", "bulletpickup_6219": "bullet",
         "bulletpickup2_6330": "bullet"})

BULLET = "bulletpickup_6219"


# Targets: each takes its item on frame 1 and opens on what it holds.
clip("craneall_6207", 34, (260, 300), [hit(), place("explosives", "explosivespickup_6212", (20, 230), frames=34),
                                       place("bullet", BULLET, (180, 230), frames=34)],
     labels={"unlock": 10}, box=ALL, caption="crane",
     states={1: "empty hook", 34: "sandbag hung", (2, 8): "nothing happens"})
clip("barndoor_6289", 42, (240, 330), [hit(), place("direction2", "arrowdirectionarmybase06_6294", (85, 80), frames=42),
                                       place("bullet", BULLET, (20, 260), frames=42)],
     labels={"unlock": 10}, box=ALL, caption="barn door", states={1: "shut", 42: "blown open"})
clip("armybasemove_6269", 44, (240, 140),
     [hit(), place("direction2", "arrowdirectionarmybase04_6278", (20, 20), frames=44),
                                           place("bullet", BULLET, (160, 70), frames=44)],
     labels={"unlock": 14}, box=ALL, caption="frozen cover", states={1: "shut", 44: "dug open"})
clip("snowpile_6216", 43, (220, 160), [hit(), place("bullet", BULLET, (20, 90), frames=43)], box=ALL,
     caption="snow pile",
     states={1: "piled", 43: "dug"})
clip("jeep_6306", 52, (320, 180), [hit(frames=(1, 15)), place("bullet1", BULLET, (20, 20), frames=52),
                                   place("bullet2", BULLET, (240, 20), frames=52)],
     labels={"unlock": 13}, box=ALL, caption="jeep", states={1: "flat", 15: "jack fitted", 52: "jacked up"})
clip("cabinet_6335", 19, (220, 250), [hit(), place("bullet1", BULLET, (20, 20), frames=19),
                                      place("bullet2", BULLET, (140, 20), frames=19)],
     labels={"unlock": 10}, box=ALL, caption="cabinet", states={1: "locked", 19: "open", (2, 8): "won't open"})

# The flag pole: the flag holder waits for the flag, the pole button raises it further once it is up.
clip("flaghold_6286", 2, (80, 60), [hit()], box=ALL, caption="flag holder", states={1: "empty", 2: "flag on"})
clip("buttonflag_6285", 1, (80, 40), [hit()], box=ALL, caption="raise flag")
clip("flagall_6281", 101, (160, 420), [
    place("flaghold", "flaghold_6286", (40, 340), frames=(1, 101), keys={50: (40, 200), 101: (40, 30)}),
    place("button", "buttonflag_6285", (40, 290), frames=(50, 51))],
    box=ALL, caption="flag pole", states={1: "flag down", 50: "flag half up", 51: "ready", 101: "flag up"})

# The soldiers. The guard and the finale soldier take their item on frame 1 only and wait there again when
# refused; the soldier in bed lies in a tent.
clip("soldierallscene_6339", 79, (140, 300),
     [hit(), place("direction2", "arrowdirectionarmy07_6346", (35, 100), frames=79)],
     box=(1, 78), shapes=[(79, (0, 0, 30, 300))], caption="guard", states={1: "bareheaded", (3, 79): "has the beret"})
clip("soldierinbed2show_6328", 28, (220, 140))
clip("soldierbedall_6325", 3, (220, 140), [place(None, "soldierinbed2show_6328", (0, 0, 220, 140), frames=2), hit(),
                                           place("bullet", "bulletpickup2_6330", (140, 40), frames=3)],
     box=ALL, caption="soldier in bed", states={1: "hungry", 3: "fed", 2: "says no"})
clip("tent_s38", 1, (260, 200), [place("soldierbed", "soldierbedall_6325", (20, 40))], box=ALL, caption="tent")
clip("soldierflagstand_6297", 66, (140, 260), [hit(), place("food", "foodpickup_6302", (40, 180), frames=66)],
     box=ALL, caption="flag soldier", states={1: "at ease", 2: "waiting for the flag", 66: "saluted"})
clip("soldierallstand_6228", 139, (140, 320), [hit()], labels={"loop": 100}, box=ALL, caption="soldier",
     states={1: "wants sixteen bullets"})

# View openers: their hit areas lie on their closed frame only, so an open one never opens its view again.
clip("keypadbuty_6224", 1, (60, 60), [hit()], box=ALL, caption="keypad")
clip("gateall_6222", 87, (300, 320), [hit((0, 0, 200, 320), frames=(1, 15)),
                                      place("keypad", "keypadbuty_6224", (220, 120), frames=(1, 15)),
                                      place("direction2", "arrowdirectioncastle04bcopy_6225", (110, 110), frames=87)],
     labels={"unlock": 16}, box=(1, 86), shapes=[(87, (0, 0, 30, 320))], caption="gate",
     states={1: "shut", 87: "open", (2, 14): "won't open"})
clip("closet_6313", 9, (220, 320), [hit(), place("bullet1", BULLET, (20, 240), frames=9),
                                    place("bullet2", BULLET, (140, 240), frames=9)],
     labels={"unlock": 2}, box=ALL, caption="closet", states={1: "locked", 9: "open"})
clip("crateallcopy3_6331", 16, (240, 200), [hit(), place("flag", "flagpickup_6333", (20, 130), frames=16),
                                            place("bullet", BULLET, (160, 130), frames=16)],
     box=ALL, caption="crate", states={1: "locked", 16: "open"})
clip("cabindoor_6348", 20, (240, 340), [hit(), place("keycabinet", "keypickupcopy18_6350", (20, 260), frames=20),
                                        place("bullet", BULLET, (160, 260), frames=20)],
     box=ALL, caption="cabin door", states={1: "locked", 20: "open"})
clip("papercopy2_6383", 1, (160, 120), [hit()], box=ALL, caption="paper")
clip("tablecopy_6338", 1, (240, 150), [hit()], box=ALL, caption="table with notes")

# Movable scenery: the boot hides the spade, the tree two bullets.
clip("bootmove_6272", 12, (140, 100), [hit(), place("spade", "spadepickup_6274", (10, 30), frames=12),
                                       place("bullet", BULLET, (80, 30), frames=12)],
     box=ALL, caption="boot", states={1: "standing", 12: "moved"})
clip("treeall_6261", 14, (200, 340), [hit(), place("bullet1", BULLET, (20, 260), frames=14),
                                      place("bullet2", BULLET, (120, 260), frames=14)],
     box=ALL, caption="tree", states={1: "still", 14: "shaken"})

# The close-up views. Every view covers its whole room, so only its own pieces and the inventory take taps.
clip("dialpress_s38", 6, (20, 20))
clip("panelbutt_s38", 1, (40, 40))


def dials(symbols, positions, press, at, step, caption):
    """The dial classes of one view, and their placements as dial1, dial2, ... in a row from `at`."""
    for symbol in symbols:
        clip(symbol, positions, (90, 90), [place(press, "dialpress_s38", (0, 0, 20, 20), frames=(1, positions)),
                                           hit(frames=(1, positions))],
             box=ALL, caption=caption, states={f: str(f) for f in range(1, positions + 1)})
    return [place("dial%d" % (k + 1), symbol, (at[0] + step * k, at[1])) for k, symbol in enumerate(symbols)]


def check(symbol):
    clip(symbol, 6, (160, 70), [hit()], box=ALL, caption="check", states={2: "pressed", (3, 6): "wrong code"})
    return symbol


def dial_view(symbol, pieces, check_cls, caption, more=()):
    clip(symbol, 1, (960, 540), [pieces, place("button01", "panelbutt_s38", (20, 20)), list(more),
                                 place("check", check_cls, (400, 380)),
                                 place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption=caption)


dial_view("puzzlecabinet_6444", dials(["squarecabonet01_6445", "squarecabonet02_6448", "squarecabonet03_6449"], 9,
                                      "button1", (250, 180), 180, "closet dial"),
          check("squarecabinetspace_6447"), "closet lock")
dial_view("puzzlecrate_6425", dials(["squarecrate01_6426", "squarecrate02_6427", "squarecrate03_6428",
                                     "squarecrate04_6429"], 6, "button", (200, 180), 150, "crate dial"),
          check("squarecratespace_6430"), "crate lock")
dial_view("puzzletower_6432", dials(["squaregrey01_6440", "squaregrey02_6441", "squaregrey03_6442", "squaregrey04_6443",
                                     "squaregrey05_6433", "squaregrey06_6437", "squaregrey07_6438",
                                     "squaregrey08_6439"],
                                    8, "buttong", (40, 180), 110, "cabin dial"),
          check("squarecratespacegrey_6435"), "cabin door lock",
          more=[place("playnowbutton", "panelbutt_s38", (80, 20))])

# The two clue views: notes that only close again. They give the codes of the four locks, which signs
# in the locks' own rooms give too, since a player may meet each lock before its note.
clip("note02_s38", 1, (600, 200), box=ALL, caption="gate keypad: 5 6 7 9 3. Closet dials: 5 8 7")
clip("note06_s38", 1, (600, 200), box=ALL, caption="crate dials: 3 5 6 2. Cabin door dials: 2 4 8 3 5 2 7 6")
clip("gateclue_s38", 1, (260, 50), box=ALL, caption="gate keypad: 5 6 7 9 3")
clip("closetclue_s38", 1, (220, 50), box=ALL, caption="closet dials: 5 8 7")
clip("cabinclue_s38", 1, (380, 50), box=ALL, caption="cabin door dials: 2 4 8 3 5 2 7 6")
for symbol, note in [("puzzleNOTES2_6451", "note02_s38"), ("puzzleNOTES_6452", "note06_s38")]:
    clip(symbol, 1, (960, 540), [place("note", note, (180, 160)),
                                 place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="notes")

keypad_panel("puzzle3copy6_6411", "numbersgcopy2_4173", "squaregrass01copy4_5771", close="crossbutton",
             close_cls="viewclose_s25")

tiny_monkey("tinymonkeyallscene2copy14_6369")
MONKEY = "tinymonkeyallscene2copy4_1996"

rooms("scene38holder_s38", 8, [
    # army01 (frame 2): the gate with its keypad, the crane and the sandbag.
    in_room(1, [place("gateclue", "gateclue_s38", (250, 20)),
                place("crane", "craneall_6207", (150, 100)),
                place("sandbag", "sandbags_6279", (440, 450)),
                place("gate", "gateall_6222", (520, 80)),
                place("arrow1to2", "arrowdirectionarmy02_6267", (10, 220))]),
    # army02: the paper, the boot over the spade, the tree.
    in_room(2, [place("paper", "papercopy2_6383", (100, 100)),
                place("boot", "bootmove_6272", (320, 380)),
                place("tree", "treeall_6261", (540, 60)),
                place("arrow2to1", "arrowdirectionarmy01_6268", (10, 220)),
                place("arrow2to7", "arrowdirectionarmy05_6288", (880, 220))]),
    # army03, through the gate: the barn door, the flag pole and the flag soldier.
    in_room(3, [place("barndoor", "barndoor_6289", (90, 80)),
                place("flagpole", "flagall_6281", (380, 60)),
                place("soldier2", "soldierflagstand_6297", (600, 180)),
                place("arrow3to1", "arrowdirectionarmy01_6268", (10, 420)),
                place("arrow3to4", "arrowdirectionarmy04_6295", (880, 220))]),
    # army04: the soldier in bed in his tent, the guard and the finale soldier.
    in_room(4, [place("tent", "tent_s38", (60, 200)),
                place("guard", "soldierallscene_6339", (360, 120)),
                place("soldier", "soldierallstand_6228", (560, 100)),
                place("arrow4to3", "arrowdirectionarmy03_6296", (10, 60))]),
    # army05, through the barn: the closet and the jeep.
    in_room(5, [place("closetclue", "closetclue_s38", (400, 100)),
                place("closetgg", "closet_6313", (100, 80)),
                place("jeep", "jeep_6306", (400, 230)),
                place("arrow5to3", "arrowdirectionarmy03_6296", (880, 100))]),
    # army06, down the hole: the crate and the table.
    in_room(6, [place("crate", "crateallcopy3_6331", (150, 200)),
                place("table", "tablecopy_6338", (500, 250)),
                place("arrow6to7", "arrowdirectionarmy05_6288", (880, 100))]),
    # army07: the snow pile, the frozen cover over the way to army06, the beret and the car jack.
    in_room(7, [place("snowpile", "snowpile_6216", (120, 300)),
                place("cover", "armybasemove_6269", (420, 340)),
                place("beret", "beretpickup_6347", (700, 160)),
                place("carjack", "carjackpickp_6322", (700, 260)),
                place("arrow7to2", "arrowdirectionarmy02_6267", (10, 100))]),
    # army08, past the guard: the cabin door and the cabinet.
    in_room(8, [place("cabinclue", "cabinclue_s38", (450, 60)),
                place("tower", "cabindoor_6348", (100, 60)),
                place("cabinet", "cabinet_6335", (450, 150)),
                place("arrow8to4", "arrowdirectionarmy04_6295", (880, 100))]),
    in_room(1, place("tinymonkey1", "tinymonkeyallscene2copy14_6369", (880, 20))),
    [in_room(r, place("tinymonkey%d" % (k + 2), MONKEY, xy)) for k, (r, xy) in enumerate(
        [(2, (20, 470)), (3, (880, 20)), (4, (880, 20)), (4, (300, 470)), (5, (20, 470)), (6, (20, 20 + 450)),
         (7, (880, 20)), (7, (300, 20)), (8, (700, 470))])],
])

VIEWS = {"army01keypad": 10, "army05puzzle": 11, "army06puzzle": 12, "army08puzzle": 13, "army02notes": 14,
         "army06notes": 15}
container("scene38_6204", 15, holder="scene38holder_s38",
          room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 5, 7: 6, 8: 7, 9: 8, 10: 1, 11: 5, 12: 6, 13: 8, 14: 2, 15: 6},
          labels=dict({"army%02d" % k: k + 1 for k in range(1, 9)}, **VIEWS),
          inventory="inventorycopy39_6384", children=[
              place("puzzle", "puzzle3copy6_6411", (0, 0), frames=VIEWS["army01keypad"]),
              place("puzzle", "puzzlecabinet_6444", (0, 0), frames=VIEWS["army05puzzle"]),
              place("puzzle", "puzzlecrate_6425", (0, 0), frames=VIEWS["army06puzzle"]),
              place("puzzle", "puzzletower_6432", (0, 0), frames=VIEWS["army08puzzle"]),
              place("puzzle", "puzzleNOTES2_6451", (0, 0), frames=VIEWS["army02notes"]),
              place("puzzle", "puzzleNOTES_6452", (0, 0), frames=VIEWS["army06notes"])])
