"""Stage 24: the aeroplane cabin. Six trays for the attendant's trolley, which brings a bottle and a
chocolate; the man who wants a drink hands over his blanket, and the man who wants a blanket, standing in
the aisle, sits down and leaves the way to the back free. There the child in front of the medicine box
takes the chocolate and sits; the box's keypad gives the aspirin for the couple, who uncover the key to
the toilet's pane door, and the man locked in runs out."""
from assetkit import *

stage(24)
sounds(wheelsqueal=1.0, footstepwood=0.6)

inventory("inventorycopy25_4001", objects("inventoryobjects24_s24", {
    "objecttray": icon("objecttray_4016", 8, hit_frames=(2, 8), caption="trays",
                       states={f: "%d tray%s" % (f - 1, "" if f == 2 else "s") for f in range(2, 9)}),
    "objectbottle": icon("objectbottle_4011", caption="bottle"),
    "objectblanket": icon("objectblanket_4005", caption="blanket"),
    "objectchocolate": "objectchocolate_4012",
    "objectaspirin": icon("objectsleepaid_4014", caption="aspirin"),
    "objectkey": "objectcoffingkey_5973",
}, counter("objectminimonkeycopy25_4017")))

for symbol, caption in [("traypickup_3901", "tray"), ("traypickup1_3923", "tray"), ("bottlepickup_3913", "bottle"),
                        ("blanketpickup_3972", "blanket"), ("chocolatepickup_3915", "chocolate"),
                        ("aspirinpickup_3937", "aspirin")]:
    pickup(symbol, caption=caption)
arrow("arrowdirection1copy20_3987", caption="to the front")
arrow("arrowdirection2copy21_3954", caption="to the back")

# The trolley brings the bottle and the chocolate once it has its six trays.
clip("blackwomanshow_3916", 19, (240, 220))
clip("trolley_3902", 72, (240, 220), [
    place(None, "blackwomanshow_3916", (0, 0, 240, 220), frames=2),
    place("bottle", "bottlepickup_3913", (30, 20), frames=72),
    place("chocolate", "chocolatepickup_3915", (130, 20), frames=72), hit()],
    labels={"go": 3}, box=ALL, caption="trolley", states={1: "wants six trays", 72: "served", 2: "not yet"})
tiny_monkey("tinymonkeyallscene_2b_3881")
clip("seatrow_s24", 1, (300, 100), [place("tray", "traypickup_3901", (20, 25)),
                                    place("tray2", "traypickup_3901", (110, 25)),
                                    place("tinymonkey", "tinymonkeyallscene_2b_3881", (220, 25))],
     box=ALL, caption="seats")

# The passengers: each takes one item on frame 2 and is content on frame 3. The man who wants a blanket
# stands in the aisle until he has it, and the child in front of the medicine box until she has hers.
clip("winedudeall_3957", 3, (120, 220), [place("blanket", "blanketpickup_3972", (30, 120), frames=3), hit()],
     box=ALL, caption="man who wants a drink", states={1: "thirsty", 3: "drinking"})
clip("asiandudeall_3973", 3, (130, 220), [hit()], box=(1, 2), shapes=[(3, (0, 160, 130, 60))],
     caption="man who wants a blanket", states={1: "in the aisle", 3: "seated"})
# Crying, the child is her tap area, under which the medicine box waits; the box's locked frame names no
# state, since none can be seen behind her.
clip("kidplane_3988", 3, (200, 300), [hit()], box=2, shapes=[(3, (0, 200, 200, 100))], caption="child",
     states={1: "crying", 3: "happy"})
clip("seats2couple_3883", 3, (200, 250), [place("key", "keypickup2copy_5950", (70, 150), frames=3), hit()],
     box=ALL, caption="couple", states={1: "with a headache", 3: "better"})

# The medicine box opens on its keypad's code; the man in the toilet runs out once his door is open.
clip("medbox_3936", 16, (160, 120), [place("aspirin", "aspirinpickup_3937", (50, 35), frames=16), hit()],
     box=ALL, caption="medicine box", states={16: "open"})
keypad_panel("puzzle3copy2_4026", "numbersg_3843", "squaregrass01copy2_4028", close_cls="viewclose_s25")
clip("panedoor_3859", 23, (160, 300), [hit()], labels={"open": 11}, box=ALL, caption="toilet door",
     states={1: "locked", 23: "open", (2, 9): "won't open"})
clip("dudebathroomshow_3932", 26, (100, 200))
clip("dudebathroomrun_3933", 75, (100, 200))
clip("cartall_5932", 3, (100, 200), [place(None, "dudebathroomshow_3932", (0, 0, 100, 200), frames=2),
                                     place(None, "dudebathroomrun_3933", (0, 0, 100, 200), frames=3), hit()],
     box=ALL, caption="man in the toilet", states={1: "locked in", 3: "running out", 2: "says no"})

# The medicine box's code, on the safety card at the back.
clip("safetycard_s24", 1, (240, 50), box=ALL, caption="medicine box: 2 9 4 1")

clip("tinynook24_s24", 1, (960, 540), [place("tinymonkey", "tinymonkeyallscene_2copy12_2042", (300, 470))])

rooms("scene24holder_s24", 2, [
    in_room(2, place("nook", "tinynook24_s24")),
    # Room 1 ("plane1"), the front: the trolley, the trays, the two men; the way back behind the one
    # who stands in the aisle.
    in_room(1, [place("trolley", "trolley_3902", (80, 180)),
                place("winedude", "winedudeall_3957", (420, 130)),
                place("seats", "seatrow_s24", (380, 400)),
                place("tray1", "traypickup1_3923", (600, 60)),
                place("tray2", "traypickup1_3923", (700, 60)),
                place("tray3", "traypickup1_3923", (40, 460)),
                place("tray4", "traypickup1_3923", (250, 460)),
                place("toback", "arrowdirection2copy21_3954", (860, 200)),
                place("asiandude", "asiandudeall_3973", (820, 150))]),
    # Room 2 ("plane2"), the back: the medicine box behind the child, the couple, the toilet.
    in_room(2, [place("medbox", "medbox_3936", (120, 60)),
                place("kid", "kidplane_3988", (100, 60)),
                place("couple", "seats2couple_3883", (350, 150)),
                place("card", "safetycard_s24", (350, 60)),
                place("panedoor", "panedoor_3859", (600, 80)),
                place("bathroomdude", "cartall_5932", (780, 100)),
                place("tofront", "arrowdirection1copy20_3987", (20, 200))]),
    tiny_monkeys("tinymonkeyallscene2copy4_1996", [(1, 880, 20), (1, 350, 100), (1, 700, 470), (1, 20, 100),
                                                  (2, 880, 20), (2, 600, 430), (2, 40, 470), (2, 650, 20)]),
])

container("scene24_3855", 4, holder="scene24holder_s24", room_of={1: 1, 2: 1, 3: 2, 4: 2},
          labels={"plane1": 2, "plane2": 3, "puzzle": 4}, inventory="inventorycopy25_4001", children=[
              place("puzzle", "puzzle3copy2_4026", (0, 0), frames=4)])
