"""Stage 33: the inn. The key from the window opens the first door; the mug from the bush, filled at the
barrel, quenches the man in the scarf three times, who moves aside from the crowbar; the crowbar opens the
cart and the cabinet's square lock the cabinet, which hold the twelve coins for the girl; her second key
opens the second door, and the man behind it leaves."""
from assetkit import *

stage(33)
sounds(firefadeout=3.0, footstepwood=0.6, footstepsoftwav=0.5, opendrawerwav=0.7, watersplashsoft=0.8,
       crateopen=0.5)


def coin_counts(pieces):
    """The count each frame of a coin counter shows: frame 2 one coin, frame pieces + 2 one extra."""
    return {f: "%d coin%s" % (f - 1, "" if f == 2 else "s") for f in range(2, pieces + 3)}


inventory("inventorycopy34_5412", objects("inventoryobjects33_s33", {
    "objectkey": "objectcoffingkey_5973",
    "objectmug": icon("objectmug_5427", caption="empty mug"),
    "objectmugfull": icon("objectmugfull_5423", caption="full mug"),
    "objectcrowbar": "objectcrowbar_5424",
    "objectcoins": icon("objectcoins_5416", 14, caption="coins", states=coin_counts(12)),
    "objectkey2": "objectkey2_2805",
}, counter("objectminimonkeycopy34_5428")))

pickup("mugpickup2_5277", caption="empty mug")
pickup("crownbarpicku_5380", caption="crowbar")
pickup("coinpickup2_5312", size=(40, 40), caption="coin")
pickup("keypickup2_5333", caption="second key")
arrow("arrowdirection1copy29_5316", caption="back to the yard")
arrow("arrowdirection1b_5362", caption="back to the bar")
arrow("arrowdirection3copy21_5361", caption="to the back room")
arrow("arrowdirection2copy28_5304", caption="into the bar")

# The yard ("inn01"): the window holds the key; the first door leads into the bar.
clip("windowbmove_5282", 10, (200, 160), [hit(), place("key", "keypickup2copy_5950", (70, 50), frames=10)],
     box=ALL, caption="window", states={1: "shut", 10: "open"})
clip("doorggcopy2_5302", 21, (220, 380),
     [hit(), place("direction2", "arrowdirection2copy28_5304", (75, 140), frames=21)],
     labels={"open": 11}, box=ALL, caption="door", states={1: "locked", 21: "open", (2, 9): "won't open"})

# The bar ("inn02"): the bush holds the empty mug, the barrel fills it, and the man in the scarf drinks.
# He stands over the crowbar until his closing run has moved him aside.
clip("bushallg_5271", 17, (200, 180), [hit(), place("mug", "mugpickup2_5277", (70, 70), frames=17)],
     labels={"open": 3}, box=ALL, caption="bush", states={1: "leafy", 17: "shaken"})
clip("barrle_5337", 29, (160, 200), [hit()], labels={"open": 11}, box=ALL, caption="barrel",
     states={(2, 9): "nothing happens", (11, 28): "filling the mug"})
clip("scarfdudeshow2_5358", 23, (60, 60), box=ALL, caption="drinking")
clip("scarfdudeshow3_5359", 23, (60, 60), box=ALL, caption="drinking")
clip("scarfbutton_s33", 1, (120, 50), [hit()], box=ALL, caption="give to the man in a scarf")
clip("scarfdudeall_5341", 60, (200, 320), [
    place("drink", "scarfdudeshow2_5358", (70, 120), frames=3),
    place("drink", "scarfdudeshow3_5359", (70, 120), frames=6),
    # The control he takes the mugs through lies above his feet, where his state shows.
    [place("offer", "scarfbutton_s33", (40, 200), frames=f) for f in (1, 4, 7, 9)]],
    labels={"ready2": 4, "ready3": 7}, box=(1, 59), shapes=[(60, (150, 0, 50, 320))], caption="man in a scarf",
    states={1: "wants 3 mugs", 4: "wants 2 mugs", 7: "wants 1 mug", 9: "had 3 mugs", 60: "moved aside"})

# The back room ("inn03"): the cabinet with its square lock and the cart, each holding six coins; the
# girl who wants the twelve; the second door and the man behind it.
clip("cabinet_5363", 14, (220, 180),
     [hit(), [place("coin%d" % (k + 1), "coinpickup2_5312", (20 + 33 * k, 120, 32, 32), frames=14) for k in range(6)]],
     box=ALL, caption="cabinet", states={1: "locked", 14: "open"})
clip("cartall_5307", 31, (240, 160),
     [hit(), [place("coin%d" % (k + 1), "coinpickup2_5312", (20 + 36 * k, 90, 34, 34), frames=31) for k in range(6)]],
     labels={"open": 11}, box=ALL, caption="cart", states={1: "nailed shut", 31: "open"})
clip("girlstand_5319", 3, (120, 260), [hit(), place("key2", "keypickup2_5333", (30, 180), frames=3)],
     box=ALL, caption="girl", states={1: "wants 12 coins", 3: "happy"})
clip("doorcopy10_5366", 19, (180, 340), [hit()], labels={"open": 10}, box=ALL, caption="second door",
     states={1: "locked", 19: "open"})
clip("bdudeallshow_5378", 31, (60, 60), box=ALL, caption="not yet")
clip("blackdudeall_5369", 51, (130, 260), [hit(), place(None, "bdudeallshow_5378", (35, 160), frames=2)],
     labels={"go": 3}, box=(1, 50), caption="man behind the door", states={1: "locked in", 3: "leaving", 2: "says no"})

# The square lock of the cabinet: four squares of six colours, the check and the close buttons.
COLOURS = {1: "red", 2: "green", 3: "blue", 4: "yellow", 5: "white", 6: "purple"}
squares = ["square00001_5440", "square00001b_5443", "square00001c_5444", "square00001d_5445"]
for symbol in squares:
    clip(symbol, 6, (120, 120), [place("button01", "keypadbutton_s23", (0, 0, 120, 120), frames=(1, 6)),
                                 hit(frames=(1, 6))], box=ALL, caption="lock square", states=COLOURS)
clip("checkbutton_s33", 1, (160, 70), box=ALL, caption="try the code")
clip("closebutton_s33", 1, (80, 80), box=ALL, caption="close")
clip("puzzlecopy7_5437", 8, (960, 540), [
    [place("square%d" % (k + 1), symbol, (180 + 160 * k, 180), frames=(1, 8)) for k, symbol in enumerate(squares)],
    place("playnowbutton", "checkbutton_s33", (400, 380, 160, 70), frames=(1, 8)),
    place("crossbutton", "closebutton_s33", (860, 20, 80, 80), frames=(1, 8))], box=ALL, caption="cabinet lock")
# The code, on the wall of the bar, which the player passes before the cabinet.
clip("cabinetclue_s33", 1, (300, 50), box=ALL, caption="cabinet code: yellow, purple, blue, green")

rooms("scene33holder_s33", 3, [
    # The yard (frame 2, "inn01").
    in_room(1, [place("window", "windowbmove_5282", (80, 80)),
                place("door", "doorggcopy2_5302", (600, 60)),
                place("tinymonkey1", "tinymonkeyallscene2copy4_1996", (320, 20)),
                place("tinymonkey2", "tinymonkeyallscene2_1472", (380, 470)),
                place("tinymonkey3", "tinymonkeyallscene3copy2_1732", (880, 20))]),
    # The bar (frame 3, "inn02"), behind the first door.
    in_room(2, [place("bush", "bushallg_5271", (110, 330)),
                place("barrel", "barrle_5337", (340, 280)),
                place("crowbar", "crownbarpicku_5380", (600, 330)),
                place("scarfman", "scarfdudeall_5341", (540, 120)),
                place("cabinetclue", "cabinetclue_s33", (120, 70)),
                place("arrow1", "arrowdirection1copy29_5316", (10, 180)),
                place("arrow3", "arrowdirection3copy21_5361", (880, 180)),
                place("tinymonkey4", "tinymonkeyallscene2copy4_1996", (460, 30)),
                place("tinymonkey5", "tinymonkeyallscene2_1472", (880, 320)),
                place("tinymonkey6", "tinymonkeyallscene3copy2_1732", (20, 480))]),
    # The back room (frame 4, "inn03"), where the cabinet's lock view returns.
    in_room(3, [place("cabinet", "cabinet_5363", (100, 70)),
                place("cart", "cartall_5307", (100, 340)),
                place("girl", "girlstand_5319", (380, 120)),
                place("seconddoor", "doorcopy10_5366", (540, 40)),
                place("blackdude", "blackdudeall_5369", (740, 80)),
                place("arrow2", "arrowdirection1b_5362", (10, 200)),
                place("tinymonkey7", "tinymonkeyallscene2copy4_1996", (400, 20)),
                place("tinymonkey8", "tinymonkeyallscene2_1472", (560, 460)),
                place("tinymonkey9", "tinymonkeyallscene3copy2_1732", (880, 20)),
                place("tinymonkey10", "tinymonkeyallscene2copy4_1996", (420, 460))]),
])

container("scene33_5268", 5, holder="scene33holder_s33", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 3},
          labels={"inn01": 2, "inn02": 3, "inn03": 4, "puzzle": 5},
          inventory="inventorycopy34_5412", children=[place("puzzle", "puzzlecopy7_5437", (0, 0), frames=5)])
