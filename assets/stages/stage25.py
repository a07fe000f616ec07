"""Stage 25: the passenger train. The suitcase's square lock gives the key, the keypad opens the carriage
door, the old man trades the knife for the hat, the knife and the water break the power box open, the
storage door behind it holds the safe, and the safe the phone for the man."""
from assetkit import *

stage(25)
sounds(footstepwood=0.6, helidoor=1.5, electricitybreak=2.0)

inventory("inventorycopy26_4143", objects("inventoryobjects25_s25", {
    "objectkey": "objectcoffingkey_5973",
    "objectknife": "objectknife_2796",
    "objecthat": "objecthat_3199",
    "objectwater": "objectwater_4158",
    "objectphone": icon("objectphone_4156", caption="phone"),
}, counter("objectminimonkeycopy26_4159")))

for symbol, caption in [("knifepickup_4136", "knife"), ("waterpickup_4137", "water"), ("phonepickup_4110", "phone")]:
    pickup(symbol, caption=caption)
arrows({
    "arrowdirection1copy21_4051": "to the old man", "arrowdirection2copy22_4048": "to the carriage door",
    "arrowdirection3copy13_4091": "to the storage door"
})

# The codes of the two locks, where the player passes before reaching them.
clip("keypadclue_s25", 1, (220, 70), box=ALL, caption="keypad code: 3 1 7 9 3")
clip("squareclue_s25", 1, (260, 60), box=ALL, caption="suitcase lock: blue, yellow, yellow, white")

NESTED_MONKEY = "tinymonkeyallscene_2copy12_2042"

# Carriage 1: the old man, who holds the knife; the curtain over the keypad's code; the second suitcase
# with the hat in it.
clip("olddudesittingall_4121", 3, (180, 260), [hit(), place("knife", "knifepickup_4136", (60, 120), frames=3)],
     box=ALL, caption="old man", states={1: "waiting", 3: "happy"})
clip("curatin01_4053", 19, (240, 200), [hit(), place("tinymonkey", NESTED_MONKEY, (150, 10), frames=19)],
     box=(1, 18), shapes=[(19, (0, 0, 40, 200))], caption="curtain")
clip("suitcasecall2_4092", 19, (160, 120),
     [hit(), place("hat", "hatpickup_3145", (20, 40), frames=19),
      place("tinymonkey", NESTED_MONKEY, (100, 60), frames=19)],
     box=ALL, caption="suitcase", states={1: "shut", 19: "open"})

# Carriage 2: the suitcase on the rack with its lock and the key; the man; the carriage door to carriage 3.
clip("button2_4099", 1, (60, 60), [hit()], box=ALL, caption="suitcase lock")
clip("suitcasefall_4095", 26, (200, 140),
     [hit(), place("lock", "button2_4099", (70, 40), frames=15),
      place("key", "keypickupcopy12_4101", (70, 45), frames=26),
      place("tinymonkey", NESTED_MONKEY, (10, 80), frames=26)],
     box=ALL, caption="suitcase on the rack", states={1: "up there", 15: "fallen", 26: "open"})
clip("dudeitall_4075", 3, (160, 260), [hit()], box=ALL, caption="man", states={1: "waiting", 3: "happy"})
clip("traindoor2_4088", 16, (200, 360),
     [hit(), place("direction2", "arrowdirection3copy13_4091", (60, 120), frames=16),
      place("tinymonkey", NESTED_MONKEY, (130, 20), frames=16)],
     box=ALL, caption="carriage door", states={1: "shut", 16: "open"})

# Carriage 3: the power box with its water spot; the storage door with the safe, and the phone in it.
clip("powerbox_4112", 40, (200, 240),
     [hit(), place("water", "powerboxcopy_4116", (60, 60), frames=26),
      place("tinymonkey", NESTED_MONKEY, (140, 10), frames=(26, 40))],
     labels={"open": 11}, box=ALL, caption="power box", states={1: "shut", 26: "open", 40: "broken"})
clip("safedoorall_4108", 24, (160, 160), [hit(), place("phone", "phonepickup_4110", (50, 55), frames=24)],
     labels={"open": 11}, box=ALL, caption="safe", states={1: "locked", 24: "open"})
clip("doorgcopy10_4104", 24, (260, 380),
     [hit(), place("safe", "safedoorall_4108", (50, 110), frames=24),
      place("tinymonkey", NESTED_MONKEY, (190, 20), frames=24)],
     labels={"open": 11}, box=ALL, caption="storage door", states={1: "locked", 24: "open", (2, 9): "won't open"})

# The square lock of the suitcase: four squares of five colours, the check and the close buttons.
COLOURS = {1: "red", 2: "blue", 3: "green", 4: "yellow", 5: "white"}
squares = ["square001_4186", "square002_4190", "square003_4191", "square004_4192"]
for symbol in squares:
    clip(symbol, 5, (120, 120), [place("button01", "keypadbutton_s23", (0, 0, 120, 120), frames=(1, 5)),
                                 hit(frames=(1, 5))], box=ALL, caption="lock square", states=COLOURS)
clip("puzzlecopy2_4183", 8, (960, 540), [
    [place("square%d" % (k + 1), symbol, (180 + 160 * k, 180), frames=(1, 8)) for k, symbol in enumerate(squares)],
    place("playnowbutton", "viewcheck_s25", (400, 380, 160, 70)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="suitcase lock")

# The keypad of the carriage door, its code spelt by the overlays of the five-place display.
keypad_panel("puzzle3copy3_4168", "numbersgcopy2_4173", "squaregrass01copy4_5771", close_cls="viewclose_s25")

rooms("scene25holder_s25", 3, [
    # Carriage 1 (frame 2, "train01").
    in_room(1, [place("oldman", "olddudesittingall_4121", (60, 200)),
                place("keypadclue", "keypadclue_s25", (370, 130)),
                place("curtain", "curatin01_4053", (360, 60)),
                place("suitcase2", "suitcasecall2_4092", (600, 300)),
                place("water", "waterpickup_4137", (300, 460)),
                place("arrow02", "arrowdirection2copy22_4048", (880, 200))]),
    # Carriage 2 (frame 3, "train02"), where both close-up views return.
    in_room(2, [place("arrow01", "arrowdirection1copy21_4051", (10, 200)),
                place("suitcase", "suitcasefall_4095", (120, 60)),
                place("squareclue", "squareclue_s25", (100, 220)),
                place("man", "dudeitall_4075", (380, 200)),
                place("traindoor", "traindoor2_4088", (560, 80))]),
    # Carriage 3 (frame 4, "train03"), behind the carriage door.
    in_room(3, [place("arrow02back", "arrowdirection2copy22_4048", (10, 200)),
                place("powerbox", "powerbox_4112", (110, 140)),
                place("storagedoor", "doorgcopy10_4104", (420, 80))]),
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 450, 10), (1, 20, 470), (2, 880, 20), (3, 880, 20)]),
])

container("scene25_4043", 6, holder="scene25holder_s25", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 2, 6: 2},
          labels={"train01": 2, "train02": 3, "train03": 4, "puzzle": 5, "puzzle2": 6},
          inventory="inventorycopy26_4143", children=[
              place("puzzle", "puzzle3copy3_4168", (0, 0), frames=5),
              place("puzzle", "puzzlecopy2_4183", (0, 0), frames=6)])
