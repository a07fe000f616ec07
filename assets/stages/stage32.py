"""Stage 32: ice and snow. The knife box's square lock gives the knife; the knife opens the crate and stays;
the muzzle quiets the wolf, who then steps aside from the bag; the knife cuts the bag and gives the pot; the
lit stove takes the pot and the water and gives the hot water, which melts the ice over the hammer; the
hammer man gives the fish, and the fish goes to the penguin."""
from assetkit import *

stage(32)
sounds(snowthump=0.5, crateopen=0.5, ropesnap=0.6, firefadeout=3.0, watersplashsoft=0.8)

inventory("inventorycopy33_5228", objects("inventoryobjects32_s32", {
    "objectknife": "objectknife_2796",
    "objectmuzzle": icon("objectmuzzle_5232", caption="muzzle"),
    "objectpot": icon("objectpot_5238", caption="pot"),
    "objectwater": "objectwater_4158",
    "objecthotpot": icon("objecthotpot_5240", caption="hot water"),
    "objecthammer": icon("objecthammer_5242", caption="hammer"),
    "objectfish": icon("objectfish_5241", caption="fish"),
}, counter("objectminimonkeycopy33_5244")))

for symbol, caption in [("knifepickup_5209", "knife"), ("muzzlepickup_5170", "muzzle"), ("potpickp_5147", "pot"),
                        ("waterpikcup_5171", "water"), ("hotpotpickup_5177", "hot water"),
                        ("hammerpickup_5118", "hammer"), ("fishpickup_5193", "fish")]:
    pickup(symbol, caption=caption)
arrows({
    "arrowdirection1copy28_5123": "to the penguin", "arrowdirection3copy20_5120": "to the knife box",
    "arrowdirection3a_5124": "to the wolf", "arrowdirection4copy10_5125": "to the ice block"
})
tiny_monkey("tinymonkeyallscene_2dcopy4_5148")

# The knife box and its square lock.
clip("boxknife_5207", 20, (220, 180), [hit(), place("knife", "knifepickup_5209", (80, 70), frames=20)],
     box=ALL, caption="knife box", states={1: "locked", 20: "open"})
SQUARE = {1: "red", 2: "blue", 3: "green", 4: "yellow", 5: "orange", 6: "purple", 7: "pink", 8: "white",
          9: "black", 10: "brown"}
SQUARES = ["square00001_5256", "square00002_5259", "square00003_5260", "square00004_5261"]
for k, symbol in enumerate(SQUARES):
    clip(symbol, 10, (120, 120), [place("button01", "squarepress_s30", (0, 0, 20, 20), frames=(1, 10)),
                                  hit(frames=(1, 10))], box=ALL, caption="square %d" % (k + 1), states=SQUARE)
clip("puzzlecopy6_5253", 6, (960, 540), [
    [place("square%d" % (k + 1), symbol, (210 + 150 * k, 160), frames=(1, 6)) for k, symbol in enumerate(SQUARES)],
    place("playnowbutton", "checkbutton_s30", (400, 380)),
    place("crossbutton", "closebutton_s30", (860, 20), frames=(1, 6))], box=ALL)

# The crate keeps the knife and holds the muzzle.
clip("crateallcopy2_5167", 23, (220, 180), [hit(), place("muzzle", "muzzlepickup_5170", (80, 70), frames=23)],
     labels={"open": 10}, box=ALL, caption="crate", states={1: "shut", 23: "open", (2, 8): "won't open"})

# The bag, which the knife cuts open over the pot; the angry wolf stands over it until he is muzzled and
# has stepped aside, so the knife can reach the bag only once the crate has been opened with it.
clip("bagmoveall_5141", 18, (200, 160), [hit()], box=1, caption="bag")
clip("bagall_s32", 10, (200, 160), [place("cut", "bagmoveall_5141", (0, 0)),
                                    place("pot", "potpickp_5147", (70, 60), frames=10)],
     box=ALL, caption="bag", states={10: "cut open"})
clip("wolfallangry_5126", 12, (280, 260), [hit(), hit(frames=3)], box=(1, 11),
     shapes=[(12, (300, 0, 280, 260))], caption="angry wolf", states={1: "angry", 3: "muzzled", 12: "aside"})

# The gas bottle, and the stove that lights only with its gas: pot, water, hot water.
clip("gasbottle_5165", 11, (100, 160), [hit()], box=ALL, caption="gas bottle", states={1: "shut", 11: "gas on"})
clip("ewaterbutton_5175", 1, (90, 60), [hit()], box=ALL, caption="place for the pot")
clip("gasstove_5173", 16, (240, 200), [
    place("pot", "ewaterbutton_5175", (75, 20), frames=14),
    place("water", "powerboxcopy_4116", (80, 20), frames=15),
    place("hotpot", "hotpotpickup_5177", (90, 30), frames=16), hit()],
    labels={"on": 14}, box=ALL, caption="gas stove",
    states={1: "cold", 14: "lit", 15: "pot on", 16: "hot water", (2, 8): "nothing happens"})

# The ice block over the hammer, and the hammer man, who holds the fish.
clip("splashgun_5117", 11, (80, 40), box=ALL, caption="splash")
clip("iceg_5112", 14, (200, 200), [place(None, "splashgun_5117", (60, 30), frames=(3, 14)),
                                   place("hammer", "hammerpickup_5118", (70, 120), frames=14), hit()],
     box=ALL, caption="ice block", states={1: "frozen", 14: "melted"})
clip("dudeiallshow_5190", 32, (140, 40), box=ALL, caption="wants a hammer")
clip("dudehammer_5180", 27, (160, 240), [place(None, "dudeiallshow_5190", (10, -50), frames=2),
                                         place("fish", "fishpickup_5193", (50, 170), frames=27), hit()],
     box=ALL, caption="hammer man", states={27: "done", 2: "says no"})

# The penguin wants the fish.
clip("penguinall_5197", 3, (160, 200), [hit()], box=ALL, caption="penguin", states={3: "fed"})

# The code, written where the player passes before the lock.
clip("clue32squares_s32", 1, (300, 50), box=ALL, caption="squares 1 to 4: black, purple, pink, green")
clip("clue32gas_s32", 1, (260, 50), box=ALL, caption="the stove lights with the gas on")

clip("tinynook32_s32", 1, (3840, 540), [
    in_room(1, place("tinymonkey1", "tinymonkeyallscene_2dcopy4_5148", (20, 470))),
    in_room(2, place("tinymonkey2", "tinymonkeyallscene_2dcopy4_5148", (700, 60))),
    in_room(3, place("tinymonkey3", "tinymonkeyallscene_2copy3_1332", (150, 470))),
    in_room(4, place("tinymonkey4", "tinymonkeyallscene_2copy2_1301", (700, 60))),
    in_room(4, place("tinymonkey5", "tinymonkeyallscene_2_927", (20, 470)))])

rooms("scene32holder_s32", 4, [
    place("nook", "tinynook32_s32"),
    # ice01 (frame 2): the penguin, the gas bottle and the stove.
    in_room(1, [place("gasbottle", "gasbottle_5165", (70, 200)),
                place("stove", "gasstove_5173", (230, 180)),
                place("penguin", "penguinall_5197", (600, 150)),
                place("squareclue", "clue32squares_s32", (300, 20)),
                place("gasclue", "clue32gas_s32", (620, 20)),
                place("toice02", "arrowdirection3copy20_5120", (870, 220))]),
    # ice02 (frame 3): the knife box and the crate.
    in_room(2, [place("knifebox", "boxknife_5207", (130, 150)),
                place("crate", "crateallcopy2_5167", (480, 200)),
                place("toice01", "arrowdirection1copy28_5123", (10, 220)),
                place("toice03", "arrowdirection3a_5124", (870, 220))]),
    # ice03 (frame 4): the wolf over the bag, and the water.
    in_room(3, [place("bag", "bagall_s32", (300, 250)),
                place("wolf", "wolfallangry_5126", (260, 180)),
                place("water", "waterpikcup_5171", (690, 460)),
                place("toice02b", "arrowdirection3copy20_5120", (10, 220)),
                place("toice04", "arrowdirection4copy10_5125", (870, 220))]),
    # ice04 (frame 5): the ice block and the hammer man.
    in_room(4, [place("ice", "iceg_5112", (180, 180)),
                place("hammerman", "dudehammer_5180", (540, 150)),
                place("toice03b", "arrowdirection3a_5124", (10, 220))]),
    in_room(1, [place("tinymonkey6", "tinymonkeyallscene_972", (500, 460)),
                place("tinymonkey7", "tinymonkeyallscene2_973", (880, 40))]),
    in_room(2, place("tinymonkey8", "tinymonkeyallscene3_976", (300, 460))),
    in_room(3, place("tinymonkey9", "tinymonkeyallscene_972", (600, 60))),
    in_room(4, place("tinymonkey10", "tinymonkeyallscene2_973", (450, 470))),
])

# Frame 6 is the square lock's view over the knife box's room.
container("scene32_5107", 6, holder="scene32holder_s32", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 2},
          labels={"ice01": 2, "ice02": 3, "ice03": 4, "ice04": 5, "puzzle": 6}, inventory="inventorycopy33_5228",
          children=[place("puzzle", "puzzlecopy6_5253", (0, 0), frames=6)])
