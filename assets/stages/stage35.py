"""Stage 35: the farm and the barn. The branch pries open the car's bonnet and door and stays; the barn
key from the car door opens the barn; the wall box's keypad gives the spanner, the spanner the battery
under the bonnet, and the battery in its socket lets the red button open the basement; down the wooden
steps the lollypop and the branch bring the anthill down on the car key, which opens the side door and
its mask, for the boy."""
from assetkit import *

stage(35)
sounds(footstepwood=0.6, crateopen=0.5)

inventory("inventorycopy36_5744", objects("inventoryobjects35_s35", {
    "objectbranch": "objectbranch_2346",
    "objectbarnkey": icon("objectbarnkey_5754", caption="barn key"),
    "objectspanner": icon("objectspanner_5755", caption="spanner"),
    "objectcarbattery": icon("objectcarbattery_5758", caption="car battery"),
    "objectlollypop": icon("objectlollypop_5756", caption="lollypop"),
    "objectcarkey": "objectcarkey_5753",
    "objectmask": "objectmask_5757",
}, counter("objectminimonkeycopy36_5759"), slot=narrow_slots))

for symbol, caption in [("branchpickupcopy_5639", "branch"), ("keypickupall_5613", "barn key"),
                        ("spannerpickup_5693", "spanner"), ("carbatterypickup_5608", "car battery"),
                        ("lollypoppickup_5743", "lollypop"), ("carkeypickupall_5682", "car key")]:
    pickup(symbol, caption=caption)
for symbol, caption in [("arrowdirection1copy30_5667", "to the car"), ("arrowdirection2copy30_5641", "to the barn door"),
                        ("arrowdirection3copy22_5708", "up to the barn"), ("arrowdirection3incopy_5636", "into the barn"),
                        ("arrowdirection4copy11_5689", "down the steps"),
                        ("arrowdirection4b_5690", "on down to the boy")]:
    arrow(symbol, caption=caption)
tiny_monkey("tinymonkeyallscene_2bcopy2_5650")

# The car ("barn01"): the bonnet over the battery clamp, the car door over the barn key.
clip("carbatteryall_5604", 27, (140, 90), [hit(), place("battery", "carbatterypickup_5608", (40, 20), frames=27)],
     labels={"open": 10}, box=ALL, caption="battery clamp", states={1: "clamped", 27: "loose", (2, 8): "stuck"})
clip("carbonet_5601", 28, (260, 160), [hit(), place("clamp", "carbatteryall_5604", (60, 40), frames=28)],
     labels={"open": 10}, box=ALL, caption="car bonnet", states={1: "shut", 28: "open", (2, 8): "won't open"})
clip("cardoogmove_5611", 22, (180, 200), [hit(), place("barnkey", "keypickupall_5613", (60, 90), frames=22)],
     labels={"open": 10}, box=ALL, caption="car door", states={1: "shut", 22: "open"})

# The barn door ("barn02"), and the keypad's code on the barn's wall.
clip("barndoor_5615", 23, (220, 380),
     [hit(), place("direction2", "arrowdirection3incopy_5636", (75, 140), frames=23)],
     labels={"unlock": 10}, box=ALL, caption="barn door", states={1: "locked", 23: "open", (2, 8): "won't open"})
clip("keypadclue_s35", 1, (260, 50), box=ALL, caption="wall box code: 7 5 3 6")

# The barn ("barn03"): the wall box with its keypad, the battery socket, the red button and the basement.
clip("wallbox_5691", 18, (180, 160), [hit(), place("spanner", "spannerpickup_5693", (60, 60), frames=18)],
     box=ALL, caption="wall box", states={1: "locked", 18: "open"})
keypad_panel("puzzle3copy5_5769", "numbersg_3843", "squaregrass01copy4_5771", close="crossbutton")
clip("carbatteryplace_5684", 2, (120, 80), [hit()], box=ALL, caption="battery socket",
     states={1: "empty", 2: "battery in"})
clip("redbuttonpress_5686", 10, (80, 80), [hit()], box=ALL, caption="red button",
     states={(2, 5): "pressed", (6, 10): "nothing happens"})
clue("redbuttonclue_s35", "the red button works with the battery in")
clip("basement_s35", 2, (260, 160), [place("direction2", "arrowdirection4copy11_5689", (95, 30), frames=2)],
     labels={"open": 2}, box=ALL, caption="basement hatch", states={1: "shut", 2: "open"})

# Down the wooden steps ("barn04"): the anthill, whose hotspot takes the branch once it has the
# lollypop, and the steps on down.
clip("buttongggg2_5677", 1, (100, 60), [hit()], box=ALL, caption="put the branch here")
clip("anthillall_5668", 14, (240, 180),
     [hit(), place("hotspot", "buttongggg2_5677", (70, 20), frames=2),
      place("carkey", "carkeypickupall_5682", (90, 110), frames=14)],
     box=ALL, caption="anthill", states={1: "wants a sweet", 2: "eating", 14: "fallen in"})
clip("woodensteps_s35", 1, (160, 200), [place("direction2", "arrowdirection4b_5690", (45, 50))], box=ALL,
     caption="wooden steps")

# At the foot of the steps ("barn05"): the side door over the mask, the boy, and the way back up.
clip("wallside_5740", 22, (180, 300), [hit(), place("mask", "maskpickup_5742", (60, 120), frames=22)],
     labels={"open": 10}, box=ALL, caption="side door", states={1: "locked", 22: "open"})
clip("boystandall_5694", 3, (130, 260), [hit()], box=ALL, caption="boy", states={1: "wants a mask", 3: "masked"})
clip("stepsup_s35", 1, (120, 160), [place("direction2", "arrowdirection4copy11_5689", (25, 30))], box=ALL,
     caption="steps up")

# The stage's own tiny monkeys, one in each of four nooks.
for room, xy in [(1, (880, 20)), (3, (600, 40)), (4, (880, 20)), (5, (420, 40))]:
    clip("tinynook35_%d_s35" % room, 1, (960, 540), [place("tinymonkey", "tinymonkeyallscene_2bcopy2_5650", xy)])

rooms("scene35holder_s35", 5, [
    [in_room(room, place("nook%d" % room, "tinynook35_%d_s35" % room)) for room in (1, 3, 4, 5)],
    # The car (frame 2, "barn01").
    in_room(1, [place("bonnet", "carbonet_5601", (100, 240)),
                place("cardoor", "cardoogmove_5611", (400, 200)),
                place("branch", "branchpickupcopy_5639", (640, 460)),
                place("arrow2", "arrowdirection2copy30_5641", (880, 200)),
                place("tinymonkey1", "tinymonkeyallscene2copy4_1996", (300, 40))]),
    # The barn door (frame 3, "barn02").
    in_room(2, [place("arrow1", "arrowdirection1copy30_5667", (10, 200)),
                place("barndoor", "barndoor_5615", (560, 60)),
                place("lollypop", "lollypoppickup_5743", (200, 440)),
                place("keypadclue", "keypadclue_s35", (160, 120)),
                place("tinymonkey2", "tinymonkeyallscene2_1472", (880, 20)),
                place("tinymonkey3", "tinymonkeyallscene3copy2_1732", (300, 300))]),
    # The barn (frame 4, "barn03"), where the keypad view returns.
    in_room(3, [place("arrow2back", "arrowdirection2copy30_5641", (10, 200)),
                place("box", "wallbox_5691", (140, 80)),
                place("batterysocket", "carbatteryplace_5684", (400, 120)),
                place("redbuttonclue", "redbuttonclue_s35", (400, 220)),
                place("redbutton", "redbuttonpress_5686", (560, 120)),
                place("basement", "basement_s35", (380, 300)),
                place("tinymonkey4", "tinymonkeyallscene2copy4_1996", (880, 200))]),
    # Down the wooden steps (frame 5, "barn04").
    in_room(4, [place("arrow3", "arrowdirection3copy22_5708", (10, 200)),
                place("anthill", "anthillall_5668", (200, 300)),
                place("steps", "woodensteps_s35", (600, 120)),
                place("tinymonkey5", "tinymonkeyallscene2_1472", (480, 40))]),
    # At the foot of the steps (frame 6, "barn05").
    in_room(5, [place("stepsup", "stepsup_s35", (20, 120)),
                place("sidedoor", "wallside_5740", (240, 140)),
                place("boy", "boystandall_5694", (560, 180)),
                place("tinymonkey6", "tinymonkeyallscene3copy2_1732", (880, 200))]),
])

container("scene35_5598", 7, holder="scene35holder_s35", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 5, 7: 3},
          labels={"barn01": 2, "barn02": 3, "barn03": 4, "barn04": 5, "barn05": 6, "puzzle": 7},
          inventory="inventorycopy36_5744", children=[place("puzzle", "puzzle3copy5_5769", (0, 0), frames=7)])
