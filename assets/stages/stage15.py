"""Stage 15: the witch at the stake. The code pad opens the castle door; the staff from under the snow is
lit at the campfire, the lit torch lights the two braziers, which open the door to the dagger, and the
dagger cuts the witch's rope."""
from assetkit import *

stage(15)
sounds(firefadeout=3.0, nightowlfadeout=4.0, ropesnap=0.6, witchlaugh=1.5)

inventory("inventorycopy14_2662", objects("inventoryobjects15_s15", {
    "objecttorch": "objecttorchcopy2_7025",
    "objecttorchlit": icon("objecttorchlit_2666", caption="lit torch"),
    "objectdagger": icon("objectdagger_2671", caption="dagger"),
}, counter("objectminimonkeycopy14_2678")))

pickup("staffpickup_2652", 6, (120, 40), caption="torch")
pickup("daggerpickup_2657", 6, (80, 40), caption="dagger")
arrow("arrowdirection2copy10_2661", caption="into the castle")
tiny_monkey("tinymonkeyallscene2copy10_2633", wave="tinymonkeyalljump_975")

# The code pad of the castle door: three star dials, the enter key and the pad's own close control.
STARS = {f: "%d star%s" % (f, "" if f == 1 else "s") for f in range(1, 9)}
for symbol, positions in [("buttonallstars01copy2_2691", 7), ("buttonallstars02b_2695", 7),
                          ("buttonallstars03b_2696", 8)]:
    clip(symbol, positions, (120, 120), [hit(frames=(1, positions))], box=ALL, caption="star dial",
         states={f: STARS[f] for f in range(1, positions + 1)})
clip("buttonallspacebarcopy4_2693", 11, (300, 80), [hit()], box=ALL, caption="enter",
     states={2: "pressed", (3, 10): "wrong code"})
closeup("puzzle15_s15", (960, 540), [
    place("dial1", "buttonallstars01copy2_2691", (230, 160)),
    place("dial2", "buttonallstars02b_2695", (420, 160)),
    place("dial3", "buttonallstars03b_2696", (610, 160)),
    place("enter", "buttonallspacebarcopy4_2693", (330, 340)),
    place("playnowbutton", "viewclose_s25", (860, 20, 80, 80))])
clip("padclue_s15", 1, (220, 60), box=ALL, caption="code: 4 stars, 5 stars, 7 stars")

# The castle door opens the code pad, and once open shows the way in through it. The way in of the
# container lies under the room, where the shut door covers it.
clip("castledoor_2603", 21, (240, 320),
     [hit(), place("direction2", "arrowdirection3_1582", (20, 110), frames=21, caption="through the castle door")],
     labels={"unlock": 12}, box=(1, 20),
     shapes=[(21, (0, 296, 240, 24))], caption="castle door", states={1: "shut", 21: "open"})

# The snow pile hides the staff; the campfire lights it.
clip("snowmove_2611", 10, (200, 120), [hit()], box=(1, 9),
     shapes=[(10, (0, 96, 200, 24))], caption="snow pile", states={10: "moved"})
clip("fire_2636", 33, (160, 120), [hit()], labels={"light": 8}, box=ALL, caption="campfire",
     states={1: "embers", 33: "burning", (2, 6): "nothing happens"})

# Behind the castle door: two braziers, the door they open with the dagger behind it, and the witch.
clip("firething_2654", 2, (90, 120), [hit()], box=ALL, caption="brazier", states={1: "unlit", 2: "lit"})
clip("doorcopy6_2655", 11, (200, 260), [place("dagger", "daggerpickup_2657", (60, 150), frames=11)], box=(1, 10),
     shapes=[(11, (0, 236, 200, 24))],
     caption="iron door", states={1: "shut", 2: "one of two fires lit", 11: "open"})
clip("witchonsteakcut_2649", 24, (180, 300))
clip("witchonstake_2641", 99, (180, 300), [hit(), place(None, "witchonsteakcut_2649", frames=3)], box=ALL,
     caption="witch at the stake", states={1: "tied", (3, 98): "tied, has the dagger", 99: "free"})

rooms("scene15holder_s15", 2, [
    # Room 1 (frames 2 and 3): the castle door with the pad's clue, the snow over the staff, the campfire.
    in_room(1, [place("castledoor", "castledoor_2603", (360, 100)),
                place("padclue", "padclue_s15", (80, 120)),
                place("staff", "staffpickup_2652", (110, 420)),
                place("snow", "snowmove_2611", (70, 380)),
                place("fire", "fire_2636", (580, 380))]),
    # Room 2 (frame 4): the braziers, the iron door and the witch.
    in_room(2, [place("brazier1", "firething_2654", (100, 260)),
                place("door", "doorcopy6_2655", (240, 120)),
                place("brazier2", "firething_2654", (480, 260)),
                place("witch", "witchonstake_2641", (620, 100))]),
    # Ten tiny monkeys: nine of the pool, then the stage's own.
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 300, 470), (1, 700, 60), (2, 100, 60), (2, 450, 20),
                                                  (2, 380, 470), (2, 560, 470), (1, 880, 20), (2, 880, 20),
                                                  (2, 20, 470)]),
    in_room(1, place("tinymonkey10", "tinymonkeyallscene2copy10_2633", (20, 60))),
])

container("scene15_2600", 4, holder="scene15holder_s15", room_of={1: 1, 2: 1, 3: 1, 4: 2},
          labels={"puzzle": 3}, inventory="inventorycopy14_2662",
          under=place("direction2", "arrowdirection2copy10_2661", (500, 210), frames=2),
          children=[
              place(None, "arrowdirection1copy3_2028", (10, 220), frames=4, caption="to the campfire"),
              place("puzzle", "puzzle15_s15", (0, 0), frames=3)])
