"""Stage 8: the truck yard. The chimneys' code opens the sand door, the pig rides the truck whose tank
shoots the wall, the crate's key opens the back wall's door."""
from assetkit import *

stage(8, style=STAGES_05_08)
sounds(gunshotwav=0.5, explosiongooddeep=0.5, crateopen=0.5)
R = in_room

# The inventory: the key icon is shared; a back button lies on its strip.
clip("backbutt08", 1, (20, 20), caption="")
inventory("inventorycopy7_1883", objects("objects08", {
    "objecthelmet": icon("objecthelmet_1893"),
    "objecttyreiron": icon("objecttyreiron_1895"),
    "objectkey": "objectkey_1507",
    "objectshell": icon("objectshell_1892"),
}, counter("objectminimonkeycopy7_1896")), extra=[place("backbutt2", "backbutt08", (900, 10, 20, 20), frames=(1, 3))])

# Pickups, each with its pick run to frame 7.
for symbol, caption in [("helmetpickup_1869", None), ("tryeironpickup_1836", "tyre iron"), ("shellpcikup_1802", "shell")]:
    pickup(symbol, 7, caption=caption)

# The chimney lock and the sand lever that tests it.
chimneys = [("chimneyall1_1804", 5), ("chimneyall2_1806", 5), ("chimneyall3_1807", 5), ("chimneyall4_1857", 6),
            ("chimneyall5_1858", 5), ("chimneyall6_1859", 5)]
for symbol, frames in chimneys:
    clip(symbol, frames, (70, 70), [hit(frames=(1, 5))], box=ALL, caption="chimney",
         states={1: "white", 2: "red", 3: "green", 4: "blue", 5: "yellow"})
clue("chimneyclue_s8", "chimney code: red, blue, green, yellow, green, red", (420, 36))
# Pressed on frame 1, and again on frame 3 where it stops after opening the door.
clip("levesand_1860", 6, (80, 140), [hit(frames=1), hit(frames=3)], box=ALL, caption="sand lever",
     states={1: "up", 3: "pulled", 2: "pulled", (4, 6): "springs back"})
arrow("arrowsanddoor08", caption="behind the sand door")
clip("sanddoor_1852", 33, (180, 300), [hit(), place("direction2", "arrowsanddoor08", (50, 110, 80, 80), frames=33)],
     labels={"unlock": 11}, box=ALL, states={1: "shut", 33: "open", (2, 9): "won't open"})
# Rolled aside on its last frame, the rock uncovers what lay under it.
clip("rockmove_1808", 15, (150, 120), [hit()], box=ALL, shapes=[(15, (0, 0, 40, 120))], caption="rock")

# The pig and its jump into the truck.
clip("pigalljumpintruck_1826", 52, (150, 200), box=ALL, caption="pig jumping")
clip("pigallscene_1811", 3, (150, 200), [hit(), place(None, "pigalljumpintruck_1826", (0, 0, 150, 200), frames=3)],
     box=(1, 2), caption="pig")

# The truck: the pig riding in it, the tyre iron on its back, the tank that shoots the wall.
clip("pigallintruckshow_1843", 25, (40, 40), box=ALL, caption="no!")
clip("pigintruckhead08", 1, (120, 120), [place(None, "pigallintruckshow_1843", (80, 40, 40, 40))])
clip("pigintruck_1840", 2, (120, 120), [hit(), place(None, "pigintruckhead08", (0, 0, 120, 120), frames=2)], box=ALL,
     caption="pig in the truck", states={2: "says no"})
clip("barrel08", 1, (60, 20), box=ALL)
clip("truckall2shoot_1845", 41, (200, 100), [place("barrel", "barrel08", (140, 40, 60, 20), frames=(1, 41))], box=ALL)
clip("truckscene_1830", 252, (450, 300), [
    place("pigintruck", "pigintruck_1840", (20, 20, 120, 120), frames=(115, 252)),
    place("tank", "truckall2shoot_1845", (160, 40, 200, 100), frames=(116, 252)),
    place("tyreiron", "tryeironpickup_1836", (300, 200, 60, 60), frames=(115, 252))], box=ALL)
clip("wallhole08", 2, (120, 180), box=ALL, shapes=[(2, (20, 40, 80, 100))], caption="wall", states={2: "shot through"})

# The crate with the key, the keyhole with its circles, the back-wall door with the shell.
clip("crateall_1865", 28, (200, 200), [hit(), place("key", "keyp_icku_1868", (70, 70, 60, 60), frames=28)],
     labels={"open": 11}, box=ALL, states={1: "shut", 28: "open", (2, 9): "won't open"})
clip("wallkey_1862", 25, (100, 100), [hit(), hit(name="playnowbutton2", frames=(14, 25))], labels={"keyin": 14}, box=ALL,
     caption="keyhole", states={1: "empty", 14: "key in", 19: "turned", (15, 18): "turning", (20, 24): "turns back"})
# The circles around the keyhole each show a number.
circles = ["circle_1871", "circle2_1873", "circle3_1874", "circle4_1875"]
for symbol in circles:
    clip(symbol, 5, (60, 60), [hit(frames=(1, 5))], box=ALL, caption="number circle", states={k: str(k) for k in range(1, 6)})
clue("circleclue_s8", "circle code: 3, 4, 5, 2", (280, 40))
clip("backwlal_1782", 28, (220, 380), [hit(), place("shell", "shellpcikup_1802", (80, 160, 60, 60), frames=28)],
     labels={"open": 11}, box=ALL, caption="back wall door", states={1: "locked", 28: "open", (2, 9): "won't open"})

# Rooms: 1 the yard with the chimneys, 2 the truck, 3 the crate and the back wall, 4 behind the sand door.
rooms("roomholder08", 4, [
    R(1, [[place("chimneyall%d" % (k + 1), symbol, (260 + 90 * k, 70, 70, 70)) for k, (symbol, _) in enumerate(chimneys)],
          place("levesand", "levesand_1860", (785, 90, 80, 140)),
          place("sanddoor", "sanddoor_1852", (380, 200, 180, 300)),
          place(None, "chimneyclue_s8", (260, 150))]),
    R(2, [place("pig", "pigallscene_1811", (100, 200, 150, 200)),
          place("truck", "truckscene_1830", (350, 150, 450, 300)),
          place("wallhole", "wallhole08", (820, 20, 120, 180))]),
    R(3, [place("crate", "crateall_1865", (100, 250, 200, 200)),
          place("wallkey", "wallkey_1862", (380, 80, 100, 100)),
          [place("circle%d" % (k + 1), symbol, (330 + 70 * k, 220, 60, 60)) for k, symbol in enumerate(circles)],
          place("door", "backwlal_1782", (620, 60, 220, 380)),
          place(None, "circleclue_s8", (330, 300))]),
    R(4, place("helmet", "helmetpickup_1869", (400, 300, 60, 60))),
    [R(r, place("tinymonkey%d" % (k + 1), "tinymonkeyallscene2_1472", (x, y, 50, 50))) for k, (r, x, y) in enumerate([
        (1, 150, 420), (1, 880, 30), (1, 20, 60), (2, 20, 80), (2, 250, 470), (2, 690, 470),
        (3, 880, 30), (3, 330, 480), (4, 880, 30), (4, 600, 400)])],
    # Above the tiny monkey it hides.
    R(1, place("rock", "rockmove_1808", (100, 380, 150, 120))),
])

# The room holder has no instance name: no path reaches it, its objects drive one another as siblings.
container("scene08_1779", 5, holder="roomholder08", holder_name=None, room_of={2: 1, 3: 2, 4: 3, 5: 4},
          inventory="inventorycopy7_1883", children=[
              place("direction2", "arrowdirection2_1495", (870, 250, 80, 80), frames=2, caption="to the truck"),
              place("direction1", "arrowdirection1_1644", (10, 250, 80, 80), frames=3, caption="to the chimneys"),
              place("direction3", "arrowdirection3copy2_1882", (870, 250, 80, 80), frames=3, caption="to the crate"),
              place("direction4", "arrowdirection2_1495", (10, 250, 80, 80), frames=4, caption="to the truck"),
              place("direction5", "arrowdirection1_1644", (10, 250, 80, 80), frames=5, caption="to the chimneys")])
