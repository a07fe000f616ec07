"""Stage 23: the metro station. Five coins buy the newspaper from the machine; the lady takes it and steps
aside from the key; the key opens the toilet, whose wall safe opens on its keypad's code and holds the
toilet paper; the paper wipes the mud off the ticket, and the waiting man boards the next train with it."""
from assetkit import *

stage(23)
sounds(helidoor=1.5, footstepsoftwav=0.5, waterdripfadeout=1.0)

inventory("inventorycopy24_3815", objects("inventoryobjects23_s23", {
    "objectcoin": icon("objectcoin1_3824", 6, caption="coins",
                       states={f: "%d coin%s" % (f - 1, "" if f == 2 else "s") for f in range(2, 7)}),
    "objectnews": icon("objectnews_3819", caption="newspaper"),
    "objectkey": "objectcoffingkey_5973",
    "objectpaper": icon("objectpaper_3828", caption="toilet paper"),
    "objectticket": icon("objectticket_3825", caption="ticket"),
}, counter("objectminimonkeycopy24_3829")))

for symbol, caption in [("newspickup_3752", "newspaper"), ("toiletpaperpickup_3795", "toilet paper"),
                        ("ticketg_3798", "ticket")]:
    pickup(symbol, caption=caption)

for symbol, caption in [("arrowdirection1copy19_3742", "to the stairs"), ("arrowdirection2copy20_3745", "upstairs"),
                        ("arrowdirection3copy12_3746", "to the platform"), ("arrowdirection4copy8_3749", "into the toilet")]:
    arrow(symbol, caption=caption)

# The train comes in, opens and shuts its doors and leaves, over and over; the waiting man boards it
# at a door opening once he holds his ticket, and his walk ends the stage.
clip("trainall_3721", 80, (200, 140), box=(2, 52), caption="open doors")
clip("trainscene_3720", 120, (700, 200), [place("train", "trainall_3721", (250, 60), frames=(1, 120))],
     box=(30, 115), caption="train")
clip("dudeallwalktrain_3767", 31, (100, 220))
clip("dudeallscene_3753", 4, (100, 220), [place(None, "dudeallwalktrain_3767", (0, 0, 100, 220), frames=4), hit()],
     labels={"done": 3, "walk": 4}, box=(1, 3), caption="waiting man",
     states={1: "wants a ticket", 3: "has a ticket"})
clip("mud_3797", 22, (200, 120), [place("ticket", "ticketg_3798", (70, 35), frames=22), hit()], box=ALL,
     caption="mud", states={1: "muddy", 22: "wiped"})

# The newspaper machine takes the five coins; the lady takes the newspaper and steps aside from the key.
clip("newspapermachine_3750", 22, (160, 260), [place("news", "newspickup_3752", (50, 100), frames=22), hit()],
     labels={"open": 10}, box=ALL, caption="newspaper machine", states={1: "shut", 22: "open", (2, 8): "won't open"})
clip("ladyallstandshow_3786", 27, (140, 260))
clip("ladyallscene_3778", 77, (140, 260), [place(None, "ladyallstandshow_3786", (0, 0, 140, 260), frames=2),
                                           place("key", "keypickup2copy_5950", (10, 190), frames=77), hit()],
     box=(1, 76), shapes=[(77, (80, 0, 60, 260))], caption="lady",
     states={1: "wants a newspaper", 77: "reading", 2: "says no"})
clip("bench_s23", 1, (260, 100), [place("coin", "coinpickup_3130", (100, 20))], box=ALL, caption="bench")

# The toilet door opens with the key; inside, the wall safe opens on its keypad's code.
clip("wcdoor_3747", 22, (180, 300), [place("direction2", "arrowdirection4copy8_3749", (55, 100, 70, 100), frames=22),
                                     hit()], labels={"open": 10}, box=ALL, caption="toilet door",
     states={1: "locked", 22: "open", (2, 8): "won't open"})
clip("wallsafe_3792", 13, (160, 140), [place("paper", "toiletpaperpickup_3795", (50, 50), frames=13), hit()],
     box=ALL, caption="wall safe", states={1: "locked", 13: "open"})
clip("toilet_3769", 10, (160, 200), [hit()], box=ALL, caption="toilet", states={1: "full", 10: "flushed"})
clip("tap_3773", 14, (100, 80), [hit()], box=ALL, caption="tap", states={1: "off", 14: "dripped"})
keypad_panel("puzzle3copy_3838", "numbersg_3843", "squaregrass01copy2_4028", close_cls="viewclose_s25")

# The wall safe's code, on a poster on the stairs.
clip("safecode_s23", 1, (300, 60), box=ALL, caption="wall safe: 2 5 3 1")

tiny_monkey("tinymonkeyallscene2_3777")
clip("tinynook23_s23", 1, (960, 540), [place("tinymonkey", "tinymonkeyallscene_2copy12_2042", (720, 180))])
clip("tinynook23b_s23", 1, (960, 540), [place("tinymonkey", "tinymonkeyallscene_2copy12_2042", (420, 20))])
clip("tinynook23c_s23", 1, (960, 540), [place("tinymonkey", "tinymonkeyallscene_2copy12_2042", (300, 470))])

rooms("scene23holder_s23", 4, [
    in_room(2, place("nook1", "tinynook23_s23")),
    in_room(3, place("nook2", "tinynook23b_s23")),
    in_room(4, place("nook3", "tinynook23c_s23")),
    # Room 1 ("metro"): the platform with the train, the waiting man and the mud.
    in_room(1, [place("train", "trainscene_3720", (60, 20)),
                place("coldude", "dudeallscene_3753", (420, 240)),
                place("mud", "mud_3797", (120, 330)),
                place("coin", "coinpickup2_3175", (650, 470)),
                place("tinymonkey", "tinymonkeyallscene2_3777", (300, 470)),
                place("tostairs", "arrowdirection1copy19_3742", (860, 250))]),
    # Room 2 ("metrostairs"): the newspaper machine, the bench, the poster with the safe's code.
    in_room(2, [place("machine", "newspapermachine_3750", (150, 150)),
                place("safecode", "safecode_s23", (400, 60)),
                place("bench", "bench_s23", (400, 350)),
                place("coin2", "coinpickup2_3175", (720, 300)),
                place("toplatform", "arrowdirection3copy12_3746", (20, 200)),
                place("upstairs", "arrowdirection2copy20_3745", (860, 100))]),
    # Room 3 ("metroupstairs"): the lady and the toilet door.
    in_room(3, [place("lady", "ladyallscene_3778", (200, 150)),
                place("wcdoor", "wcdoor_3747", (560, 100)),
                place("coin3", "coinpickup2_3175", (420, 60)),
                place("coin4", "coinpickup2_3175", (450, 460)),
                place("tostairs2", "arrowdirection1copy19_3742", (20, 200))]),
    # Room 4 ("metrotoilet"), reached through the toilet door only: the wall safe, the toilet, the tap.
    in_room(4, [place("safe", "wallsafe_3792", (560, 80)),
                place("toilet", "toilet_3769", (150, 250)),
                place("tap", "tap_3773", (380, 250)),
                place("upstairs2", "arrowdirection2copy20_3745", (20, 200))]),
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 880, 20), (1, 20, 470), (2, 880, 20), (2, 300, 470),
                                                  (3, 880, 20), (3, 700, 470)]),
])

container("scene23_3711", 6, holder="scene23holder_s23", room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 4, 6: 4},
          labels={"metro": 2, "metrostairs": 3, "metroupstairs": 4, "metrotoilet": 5, "toiletpuzzle": 6},
          inventory="inventorycopy24_3815", children=[
              place("puzzle", "puzzle3copy_3838", (0, 0), frames=6)])
