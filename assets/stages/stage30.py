"""Stage 30: the taxi rank. The square lock sends the helicopter off its stand, over the key; the key opens
the bonnet over a wheel; four wheels set right in their sockets let the lever open the wall door over the
tab; the tab opens the barrier, and the taxi man jumps into the taxi and drives off."""
from assetkit import *

stage(30)
sounds(footstepsoftwav=0.5, Helicopter=3.0, carstart=2.0, firefadeout=3.0)

inventory("inventorycopy31_4926", objects("inventoryobjects30_s30", {
    "objectwheel01": icon("objectwheel01_4936", caption="wheel 1"),
    "objectwheel02": icon("objectwheel02_4930", caption="wheel 2"),
    "objectwheel03": icon("objectwheel03_4935", caption="wheel 3"),
    "objectwheel04": icon("objectwheel04_4940", caption="wheel 4"),
    "objectkey": "objectcoffingkey_5973",
    "objecttab": icon("objecttab_4938", caption="tab"),
}, counter("objectminimonkeycopy31_4941")))

for symbol, k in [("wheelpickupcopy_4885", 1), ("wheelpickup2_4826", 2), ("wheelpickup3_4847", 3),
                  ("wheelpickup4_4886", 4)]:
    pickup(symbol, caption="wheel %d" % k)
pickup("tabpickup_4889", caption="tab")
arrows({
    "arrowdirection1copy26_4869": "to the taxi", "arrowdirection2copy26_4853": "to the wheel sockets",
    "arrowdirection3copy18_4856": "to the helicopter"
})
tiny_monkey("tinymonkeyallscene_3copy3_4827")

# The taxi: the bonnet over wheel 3, the roof rack with wheel 2 and two tiny monkeys.
clip("bonet_4845", 21, (130, 100), [hit(), place("wheel3", "wheelpickup3_4847", (35, 25), frames=21)],
     labels={"open": 11}, box=ALL, caption="bonnet", states={1: "shut", 21: "open", (2, 9): "won't open"})
clip("taxiroof_s30", 1, (240, 76), [
    place("wheel2", "wheelpickup2_4826", (10, 22)),
    place("tinymonkey1", "tinymonkeyallscene_3copy3_4827", (100, 22)),
    place("tinymonkey2", "tinymonkeyallscene_4_1158", (170, 22))], box=ALL, caption="roof rack")
clip("carg_4821", 61, (420, 220), [
    place("roof", "taxiroof_s30", (60, 24), frames=(1, 61)),
    place("bonnet", "bonet_4845", (270, 110), frames=(1, 61))], box=ALL, caption="taxi", states={61: "gone"})

# The taxi man waits behind the barrier; its opening sets him going, and his jump starts the taxi.
clip("taxidudelljumo_4868", 14, (60, 60), box=ALL, caption="jump")
clip("taxidudeall_4857", 28, (120, 200), [place(None, "taxidudelljumo_4868", (30, 20), frames=(10, 28)), hit()],
     box=ALL, caption="taxi man", states={2: "waiting", 28: "in the taxi"})
clip("barries_4893", 29, (300, 60), [hit()], labels={"open": 11}, box=ALL, caption="barrier",
     states={1: "shut", 29: "open", (2, 9): "won't open"})

# The four wheel sockets, each turned by its step control once it holds a wheel; the lever; the wall door.
WHEEL = {1: "empty", 2: "up", 3: "right", 4: "down", 5: "left"}
for k, symbol in enumerate(["wheelplace_4884", "wheelplace2_4883", "wheelplace3_4882", "wheelplace4_4878"]):
    clip(symbol, 6, (100, 100), [place("turn", "Symbol20_4339", (20, 36, 60, 34), frames=(2, 6)), hit()],
         box=ALL, caption="wheel socket %d" % (k + 1), states=WHEEL)
clip("levercopy3_4891", 15, (80, 120), [hit()], box=ALL, caption="lever",
     states={1: "up", 7: "pulled", (2, 6): "pulled", (8, 14): "springs back"})
clip("walldoorcopy2_4887", 21, (200, 240), [hit(), place("tab", "tabpickup_4889", (70, 100), frames=21)],
     labels={"open": 11}, box=ALL, caption="wall door", states={1: "shut", 21: "open", (2, 9): "won't open"})

# The helicopter on its stand, over the key; its view's square lock sends it off.
clip("helistand_4870", 157, (260, 200), [hit(), place("key", "keypickup2copy_5950", (100, 120), frames=157)],
     box=ALL, caption="helicopter", states={1: "on its stand", 157: "flown"})
SQUARE = {1: "red", 2: "blue", 3: "green", 4: "yellow", 5: "orange", 6: "purple", 7: "pink"}
for k, symbol in enumerate(["square001copy_4953", "square002_4956", "square003_4957", "square004_4958"]):
    clip(symbol, 7, (120, 120), [place("button01", "squarepress_s30", (0, 0, 20, 20), frames=(1, 7)),
                                 hit(frames=(1, 7))], box=ALL, caption="square %d" % (k + 1), states=SQUARE)
clip("puzzlecopy5_4950", 6, (960, 540), [
    [place("square%d" % (k + 1), symbol, (210 + 150 * k, 160), frames=(1, 6))
     for k, symbol in enumerate(["square001copy_4953", "square002_4956", "square003_4957", "square004_4958"])],
    place("playnowbutton", "checkbutton_s30", (400, 380)),
    place("crossbutton", "closebutton_s30", (860, 20), frames=(1, 6))], box=ALL)

# The codes, written where the player passes.
clip("clue30squares_s30", 1, (300, 50), box=ALL, caption="squares 1 to 4: pink, yellow, blue, orange")
clip("clue30wheels_s30", 1, (300, 50), box=ALL, caption="wheel sockets 1 to 4: right, left, down, left")

clip("tinynook30_s30", 1, (2880, 540), [
    in_room(1, place("tinymonkey3", "tinymonkeyallscene_2copy3_1332", (20, 470))),
    in_room(2, place("tinymonkey4", "tinymonkeyallscene_2copy2_1301", (700, 320))),
    in_room(2, place("tinymonkey5", "tinymonkeyallscene_2copy_1237", (640, 470))),
    in_room(3, place("tinymonkey6", "tinymonkeyallscene_2_927", (700, 100)))])

rooms("scene30holder_s30", 3, [
    place("nook", "tinynook30_s30"),
    # taxi01 (frame 2): the taxi, the barrier and the taxi man behind it.
    in_room(1, [place("taxicar", "carg_4821", (60, 200)),
                place("taxidude", "taxidudeall_4857", (620, 100)),
                place("barrier", "barries_4893", (540, 320)),
                place("wheelclue", "clue30wheels_s30", (300, 20)),
                place("totaxi02", "arrowdirection2copy26_4853", (870, 220))]),
    # taxi02 (frame 3): the wheel sockets, the lever and the wall door, with wheel 1.
    in_room(2, [[place("socket%d" % (k + 1), symbol, (110 + 130 * k, 110))
                 for k, symbol in enumerate(["wheelplace_4884", "wheelplace2_4883", "wheelplace3_4882",
                                             "wheelplace4_4878"])],
                place("lever", "levercopy3_4891", (680, 100)),
                place("door", "walldoorcopy2_4887", (380, 270)),
                place("wheel1", "wheelpickupcopy_4885", (150, 400)),
                place("squareclue", "clue30squares_s30", (330, 20)),
                place("totaxi01", "arrowdirection1copy26_4869", (10, 220)),
                place("totaxi03", "arrowdirection3copy18_4856", (870, 220))]),
    # taxi03 (frame 4): the helicopter on its stand, and wheel 4.
    in_room(3, [place("heli", "helistand_4870", (300, 150)),
                place("wheel4", "wheelpickup4_4886", (640, 400)),
                place("totaxi02b", "arrowdirection2copy26_4853", (10, 220))]),
    in_room(1, [place("tinymonkey7", "tinymonkeyallscene_972", (520, 120)),
                place("tinymonkey8", "tinymonkeyallscene2_973", (880, 40))]),
    in_room(2, place("tinymonkey9", "tinymonkeyallscene3_976", (20, 470))),
    in_room(3, place("tinymonkey10", "tinymonkeyallscene_972", (150, 470))),
])

# Frame 5 is the square lock's view over the helicopter's room.
container("scene30_4815", 5, holder="scene30holder_s30", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 3},
          labels={"taxi01": 2, "taxi02": 3, "taxi03": 4, "puzzle": 5}, inventory="inventorycopy31_4926",
          children=[place("puzzle", "puzzlecopy5_4950", (0, 0), frames=5)])
