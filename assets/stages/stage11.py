"""Stage 11: the dinosaur and the statue. Two sticks and two stars open the statue's locks."""
from assetkit import *

stage(11)
sounds(beargrowl=1.2)

inventory("inventorycopy10_2221", objects("inventoryobjects11_s11", {
    "objectstick": "objectstick_2230",
    "objectstick2": icon("objectstick2_2225"),
    "objectpig": icon("objectpig_2229"),
    "objectnose": icon("objectnose_2234", caption="statue's nose"),
    "objectstar": icon("objectstar_2231"),
    "objectstar2": icon("objectstar2_2232"),
}, counter("objectminimonkeycopy10_2235")))
arrow("arrowdirectioncave_s11", caption="into the cave")

for symbol, caption in [("stickpickup_2212", None), ("stickpickup2_2172", None), ("starpickup_2211", None),
                        ("starpickup2_2210", None), ("pig_2178", None), ("statuenose_2155", "statue's nose")]:
    pickup(symbol, 7, caption=caption)

# The dinosaur eats the pig and leaves the statue's nose.
clip("dinoallstandshow_2152", 28, (280, 220))
clip("dinoallscene_2138", 31, (280, 220), [hit(), place(None, "dinoallstandshow_2152", frames=2),
                                           place("nose", "statuenose_2155", (110, 150), frames=31)], box=(1, 31),
     caption="dinosaur", states={2: "says no", (3, 30): "eating the pig", 31: "fed"})
clip("cratepig_s11", 1, (120, 100), [place("pig", "pig_2178", (30, 30))])

# The statue's two dials behind their doors, each showing a colour.
DIAL = {1: "red", 2: "green", 3: "blue", 4: "yellow"}
clip("square2_2205", 5, (70, 70), [hit(frames=(1, 5))], box=ALL, caption="statue dial", states=DIAL)
clip("square_2209", 4, (70, 70), [hit(frames=(1, 4))], box=ALL, caption="statue dial", states=DIAL)
clue("statueclue_s11", "statue code: yellow, green", (260, 44))
clip("nicheside_s11", 1, (240, 300), [place("dial2", "square_2209", (140, 60))])
clip("doorside2_2207", 27, (240, 300), [hit()], labels={"unlock": 12}, box=(1, 26), caption="side door",
     states={1: "locked", (2, 8): "won't open"})
clip("nichecave_s11", 1, (240, 320), [place("dial1", "square2_2205", (20, 40))])
clip("cavedoor_2159", 26, (240, 320), [hit(), place("direction2", "arrowdirectioncave_s11", (160, 200), frames=26)],
     labels={"open": 12}, box=(1, 25), states={1: "shut"})

# The stick lock: three pieces, the stick slot and the wall button, each with a hotspot. A stick points
# up, right or down; the slot is empty until a stick is fitted.
clip("Buttons_2175", 1, (80, 80), [hit()], caption="put a stick here")
for symbol in ["stickpuzzle_2165", "stickpuzzle2_2167", "stickpuzzle3_2168"]:
    clip(symbol, 4, (80, 80), [hit(frames=(1, 4))], box=ALL, caption="stick", states={1: "up", 2: "right", 3: "down"})
# Each hotspot leaves the foot of its holder in sight, where the holder's state shows.
clip("stickpuzzleplace_2169", 5, (80, 80), [hit(frames=(2, 5)), place("hotspot", "Buttons_2175", (0, 18, 80, 44))],
     box=ALL,
     caption="stick slot", states={1: "empty", 2: "up", 3: "right", 4: "down"})
clip("wallbutt_2174", 11, (90, 90), [hit(frames=2), place("hotspot", "Buttons_2175", (5, 20, 80, 50))], box=ALL,
     caption="wall button", states={1: "asleep", (2, 11): "awake"})
clue("stickclue_s11", "stick code: down, right, right, down", (300, 40))
clip("sticklock_s11", 1, (500, 100), [
    place("piece1", "stickpuzzle_2165", (0, 0)), place("piece2", "stickpuzzle2_2167", (100, 0)),
    place("piece3", "stickpuzzle3_2168", (200, 0)), place("stickslot", "stickpuzzleplace_2169", (300, 0)),
    place("wallbutton", "wallbutt_2174", (400, 0))])

clip("statueall_2184", 38, (260, 380), [hit(frames=(1, 19))], labels={"on": 13, "unlock": 21}, box=ALL,
     states={1: "no nose", 13: "nose on", (14, 18): "nothing happens"})

for k, spots in enumerate([[(880, 20), (20, 470)], [(20, 80), (880, 340)], [(880, 20)]]):
    clip("tinynook11_%d_s11" % (k + 1), 1, (960, 540),
         [place("tinymonkey%d" % (j + 1), "tinymonkeyallscene_2copy12_2042", xy) for j, xy in enumerate(spots)])

rooms("scene11holder_s11", 4, [
    [in_room(r, place("nook%d" % k, "tinynook11_%d_s11" % k)) for k, r in ((1, 1), (2, 2), (3, 4))],
    # Room 1 (frame 2): the dinosaur, the pig's crate, a star and a stick.
    in_room(1, [place("dinosaur", "dinoallscene_2138", (100, 200)),
                place("crate", "cratepig_s11", (420, 400)),
                place("star", "starpickup_2211", (620, 450)),
                place("stick", "stickpickup_2212", (700, 450)),
                place(None, "statueclue_s11", (420, 120))]),
    # Room 2 (frame 3): the side door over the second stick and the statue's second dial.
    in_room(2, [place("stick2", "stickpickup2_2172", (220, 320)),
                place("sideniche", "nicheside_s11", (200, 120)),
                place("sidedoor", "doorside2_2207", (200, 120)),
                place("star2", "starpickup2_2210", (620, 450))]),
    # Room 3 (frame 4): the stick lock and the cave door over the statue's first dial.
    in_room(3, [place("sticklock", "sticklock_s11", (100, 60)),
                place("caveniche", "nichecave_s11", (620, 160)),
                place("cavedoor", "cavedoor_2159", (620, 160)),
                place(None, "stickclue_s11", (100, 170))]),
    # Room 4 (frame 5): the statue.
    in_room(4, place("statue", "statueall_2184", (350, 80))),
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 450, 20), (2, 600, 20), (3, 300, 300), (3, 880, 20),
                                                  (4, 880, 340)]),
])

container("scene11_2135", 5, holder="scene11holder_s11", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4},
          inventory="inventorycopy10_2221", children=[
              place("direction2", "arrowdirection4copy_2220", (10, 220), frames=2, caption="to the statue"),
              place(None, "arrowdirection2copy4_2001", (880, 220), frames=2, caption="to the side door"),
              place(None, "arrowdirection1copy3_2028", (10, 220), frames=3, caption="to the dinosaur"),
              place(None, "arrowdirection3copy3_2029", (880, 220), frames=3, caption="to the cave door"),
              place(None, "arrowdirection2copy4_2001", (10, 220), frames=4, caption="to the side door"),
              place(None, "arrowdirection1copy3_2028", (10, 220), frames=5, caption="to the dinosaur")])
