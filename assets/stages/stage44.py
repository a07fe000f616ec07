"""Stage 44: the Christmas house. The press sequence opens the letterbox over the key; the key opens the
bush over the knob, the knob the closet over the box's code; the square dials open the box over the
remote, and the man in the armchair turns on the TV, which shows the keypad's code again; the keypad, its
code beside it, opens the cabinet over the wrench, which mends the sink and sets mom going. Behind the cabinet door lies the plunger,
for the drain. Fifteen gingerbread men buy the cord from the girl, and the cord man starts Santa's sleigh."""
from assetkit import *

stage(44)
sounds(nightowlfadeout=4.0, firefadeout=3.0, waterdripfadeout=1.0, snowthump=0.5, footstepwood=0.6,
       opendrawerwav=0.7, watersplashsoft=0.8, buttonpressing=0.4, sleigh=3.0)

MEN = {f: "%d gingerbread m%s" % (f - 1, "an" if f == 2 else "en") for f in range(2, 23)}
inventory("inventorycopy45_7784", objects("inventoryobjects44_s44", {
    "objectkey": "objectcoffingkey_5973",
    "objectknob": "objectknob_3195",
    "objectplunger": icon("objectplunger_7788", caption="plunger"),
    "objectwrench": icon("objectwrench_7793", caption="wrench"),
    "objectremote": icon("objectremote_7795", caption="remote"),
    "objectgingerbreadman": icon("objectgingerbreadman_7796", 22, caption="gingerbread men", states=MEN),
    "objectcord": icon("objectcord_7794", caption="cord"),
}, counter("objectminimonkeycopy45_7798")))

pickups({"plungerpickup_7715": "plunger", "wrenchpickup_7671": "wrench", "remotepickup_7710": "remote",
         "cordpickup_7762": "cord", "gingerbreadmanpickup_7746": "gingerbread man",
         "gingerbreadmanpickup2_7639": "gingerbread man"})
arrows({
    "arrowdirectionxmas1_7702": "out into the snow", "arrowdirectionxmas2_7707": "to the hall",
    "arrowdirectionxmas3_7706": "to the living room", "arrowdirectionxmas4_7717": "to the kitchen",
    "arrowdirectionsanta2copy_7646": "back to the hall"
})
KEY = "keypickup2copy_5950"        # a key pickup one level inside a room object
KNOB = "knobpickup_4440"           # a knob pickup one level inside a room object
MONKEY = "tinymonkeyallscene2copy4_1996"
NESTED_MONKEY = "tinymonkeyallscene_2copy12_2042"
MAN = "gingerbreadmanpickup_7746"
NESTED_MAN = "gingerbreadmanpickup2_7639"
LOOK = "keypadbutton_s23"          # a press look that plays once and rests

# The codes of the three puzzles, where the player finds them before each.
clip("pressclue_s44", 1, (300, 60), box=ALL, caption="letterbox: press yellow squares five times, never a blue one")
clip("dialclue_s44", 1, (220, 60), box=ALL, caption="box dials: 5 3 2 4")
clip("keypadclue_s44", 1, (160, 60), box=ALL, caption="cabinet code: 8 5 4 6")

# Out in the snow: the letterbox over the key, the bush over the knob, the cord man and the sleigh.
clip("letterbo_7649", 10, (160, 160),
     [hit(), place("key", KEY, (20, 90), frames=10), place("tinymonkey", NESTED_MONKEY, (100, 20), frames=10)],
     box=ALL, caption="letterbox", states={1: "shut", 10: "open"})
clip("bushallg_7636", 17, (200, 200),
     [hit(), place("knob", KNOB, (20, 110), frames=17), place("tinymonkey", NESTED_MONKEY, (130, 20), frames=17)],
     labels={"open": 7}, box=ALL, caption="bush", states={1: "tangled", 17: "parted"})
clip("bdudeallshow_7665", 36, (160, 300))
clip("bdudeall_7655", 3, (160, 300), [place(None, "bdudeallshow_7665", (0, 0, 160, 300), frames=2), hit()],
     box=ALL, caption="cord man", states={1: "waiting", 2: "wants a cord", 3: "happy"})
clip("santa_7763", 150, (240, 140), box=ALL, caption="Santa's sleigh", states={1: "waiting", 2: "off it goes"})

# The hall: the cabinet with its keypad, over the wrench; the keypad's code beside it.
clip("cabinetcopy_7669", 10, (200, 240),
     [hit(), place("wrench", "wrenchpickup_7671", (20, 170), frames=10),
      place("tinymonkey", NESTED_MONKEY, (130, 20), frames=10)],
     box=ALL, caption="cabinet", states={1: "locked", 10: "open"})

# The living room: the box with its dials, over the remote; the man in the armchair and the TV that shows
# the keypad's code again; the girl; the closet over the box's code.
clip("boxall_7708", 10, (160, 120),
     [hit(), place("remote", "remotepickup_7710", (20, 40), frames=10),
      place("tinymonkey", NESTED_MONKEY, (100, 10), frames=10)],
     box=ALL, caption="box", states={1: "locked", 10: "open"})
clip("dudesitinchairshow_7680", 22, (200, 280))
clip("dudeinchairall_7673", 23, (200, 280),
     [place(None, "dudesitinchairshow_7680", (0, 0, 200, 280), frames=2), hit()],
     box=ALL, caption="man in the armchair", states={1: "waiting", 2: "wants the remote", 23: "happy"})
clip("tv_7703", 3, (180, 140), [hit(), place("code", "keypadclue_s44", (10, 40), frames=3)],
     box=ALL, caption="TV", states={1: "off", 2: "no picture", 3: "on"})
clip("gallsceneshow_s44", 30, (140, 220))
clip("gallscene_7747", 3, (140, 220),
     [place(None, "gallsceneshow_s44", (0, 0, 140, 220), frames=2), hit(),
      place("cord", "cordpickup_7762", (40, 150), frames=3)],
     box=ALL, caption="girl", states={(1, 2): "wants 15 gingerbread men", 3: "happy"})
clip("closet_7711", 29, (160, 300),
     [hit(), place("dialclue", "dialclue_s44", (10, 40, 140, 60), frames=29),
      place("man1", NESTED_MAN, (10, 200), frames=29), place("man2", NESTED_MAN, (90, 200), frames=29),
      place("tinymonkey", NESTED_MONKEY, (55, 120), frames=29)],
     labels={"unlock": 10}, box=ALL, caption="closet", states={1: "locked", 29: "open"})

# The kitchen: the sink and mom, the drain, the cabinet door over the plunger, the doorway to the hall.
clip("sinkgal_7718", 32, (200, 200), [hit()], labels={"unlock": 11}, box=ALL, caption="sink",
     states={1: "broken", 32: "mended"})
clip("momshow_s44", 20, (180, 320))
clip("momallscene_7723", 24, (180, 320),
     [place(None, "momshow_s44", (0, 0, 180, 320), frames=2), hit(),
      place("man1", NESTED_MAN, (10, 250), frames=24), place("man2", NESTED_MAN, (100, 250), frames=24)],
     box=ALL, caption="mom", states={1: "busy", 24: "happy"})
# The drain waits on frame 1 for a first tap on its turn control, which drops it in; from "start" it
# takes the plunger. Its box runs below the turn control, so its state shows beneath it.
clip("floorthing_7739", 48, (160, 120),
     [place("turn", "Symbol20_4339", (0, 24, 160, 70), frames=1), hit(frames=15),
      place("man", NESTED_MAN, (10, 20), frames=48), place("tinymonkey", NESTED_MONKEY, (90, 20), frames=48)],
     labels={"start": 15, "unlock": 25}, box=ALL, caption="drain",
     states={1: "blocked", 15: "dropped in", 48: "unblocked"})
clip("cabinetdoorcopy_7737", 14, (180, 220), [hit()], box=(1, 13), shapes=[(14, (0, 0, 40, 220))],
     caption="cabinet door")
clip("doorway_s44", 1, (100, 300), [place("direction", "arrowdirectionsanta2copy_7646", (15, 100))], box=ALL,
     caption="doorway")

# The press sequence of the letterbox: three right squares (yellow), two wrong ones (blue).
clip("squarebuttonlarge_7827", 1, (200, 200), [hit()], box=ALL, caption="square", states={1: "yellow"})
clip("squarebuttonmid_7823", 1, (140, 140), [hit()], box=ALL, caption="square", states={1: "yellow"})
clip("squarebuttonsmall_7825", 1, (90, 90), [hit()], box=ALL, caption="square", states={1: "yellow"})
clip("square01_7820", 8, (120, 120), [hit()], box=ALL, caption="square", states={1: "blue", (2, 8): "wrong"})
clip("starscopy5_7829", 17, (300, 80), box=ALL, caption="wrong")
PRESSES = {1: "no press", 2: "1 press", 3: "2 presses", 4: "3 presses", 5: "4 presses", 6: "5 presses",
           10: "failed", 23: "solved"}
clip("squarespuzzle_7819", 36, (900, 420), [
    place("uno01", LOOK, (40, 100, 200, 200), frames=(1, 36)),
    place("uno02", LOOK, (300, 130, 140, 140), frames=(1, 36)),
    place("uno03", LOOK, (500, 155, 90, 90), frames=(1, 36)),
    place("large", "squarebuttonlarge_7827", (40, 100), frames=(1, 36)),
    place("mid", "squarebuttonmid_7823", (300, 130), frames=(1, 36)),
    place("small", "squarebuttonsmall_7825", (500, 155), frames=(1, 36)),
    place("wrong1", "square01_7820", (640, 60), frames=(1, 36)),
    place("wrong2", "square01_7820", (640, 240), frames=(1, 36)),
    place(None, "starscopy5_7829", (300, 22), frames=(10, 16))],
    labels={"error": 10, "done": 23}, box=ALL, caption="squares", states=PRESSES)
clip("puzzlexmaspuzzle1_7814", 1, (960, 540), [
    place(None, "squarespuzzle_7819", (20, 60)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="letterbox squares")

# The keypad of the cabinet, its code spelt by the overlays of the four-place display.
keypad_panel("puzzle3copy7_7841", "numbersg_3843", "squaregrass01copy4_5771", close="crossbutton",
             close_cls="viewclose_s25")

# The square dials of the box: five positions each, and the check.
MARKS = {f: "%d" % f for f in range(1, 6)}
dials = ["squarexmas01_7832", "squarexmas02_7835", "squarexmas03_7836", "squarexmas04_7837"]
for symbol in dials:
    clip(symbol, 5, (120, 120), [place("button", LOOK, (0, 0, 120, 120), frames=(1, 5)), hit(frames=(1, 5))],
         box=ALL, caption="square dial", states=MARKS)
clip("squaresantatickred_7838", 8, (160, 70), [hit()], box=ALL, caption="check")
clip("boxlocktitle_s44", 1, (200, 50), box=ALL, caption="box lock")
clip("puzzlexmaspuzzle2_7831", 1, (960, 540), [
    place("uno01", "boxlocktitle_s44", (380, 40)),
    [place("dial%d" % (k + 1), symbol, (200 + 150 * k, 160)) for k, symbol in enumerate(dials)],
    place("check", "squaresantatickred_7838", (400, 360)),
    place("crossbutton", "viewclose_s25", (860, 20, 80, 80))], box=ALL, caption="box dials")

rooms("scene44holder_s44", 4, [
    # Room 1 (frame 2, "xmas1"), out in the snow.
    in_room(1, [place("pressclue", "pressclue_s44", (20, 70)),
                place("letterbox", "letterbo_7649", (80, 140)),
                place("bush", "bushallg_7636", (300, 200)),
                place("cordman", "bdudeall_7655", (540, 120)),
                place("santa", "santa_7763", (700, 30)),
                place("man1", MAN, (60, 440)),
                place("man2", MAN, (250, 440)),
                place("man3", MAN, (450, 440)),
                place("tinymonkey1", MONKEY, (380, 60)),
                place("arrow2", "arrowdirectionxmas2_7707", (880, 200))]),
    # Room 2 (frame 3, "xmas2"), the hall.
    in_room(2, [place("arrow1", "arrowdirectionxmas1_7702", (10, 200)),
                place("safe", "cabinetcopy_7669", (120, 100)),
                place("keypadclue", "keypadclue_s44", (360, 150)),
                place("man4", MAN, (400, 440)),
                place("man5", MAN, (520, 300)),
                place("man6", MAN, (640, 440)),
                place("tinymonkey2", MONKEY, (500, 60)),
                place("arrow4", "arrowdirectionxmas4_7717", (880, 60)),
                place("arrow3", "arrowdirectionxmas3_7706", (880, 220))]),
    # Room 3 (frame 4, "xmas3"), the living room.
    in_room(3, [place("arrow2back", "arrowdirectionxmas2_7707", (10, 200)),
                place("box", "boxall_7708", (100, 320)),
                place("chairman", "dudeinchairall_7673", (300, 120)),
                place("tv", "tv_7703", (540, 30)),
                place("girl", "gallscene_7747", (560, 200)),
                place("closet", "closet_7711", (760, 40)),
                place("man7", MAN, (320, 440)),
                place("man8", MAN, (450, 440)),
                place("tinymonkey3", MONKEY, (120, 60))]),
    # Room 4 (frame 8, "xmas4"), the kitchen.
    in_room(4, [place("doorway", "doorway_s44", (10, 100)),
                place("plunger", "plungerpickup_7715", (680, 150)),
                place("cabinetdoor", "cabinetdoorcopy_7737", (620, 60)),
                place("sink", "sinkgal_7718", (140, 120)),
                place("mom", "momallscene_7723", (380, 60)),
                place("drain", "floorthing_7739", (380, 400)),
                place("man9", MAN, (160, 440)),
                place("man10", MAN, (600, 440)),
                place("tinymonkey4", MONKEY, (300, 20))]),
])

container("scene44_7633", 8, holder="scene44holder_s44",
          room_of={1: 1, 2: 1, 3: 2, 4: 3, 5: 1, 6: 2, 7: 3, 8: 4},
          labels={"xmas1": 2, "xmas2": 3, "xmas3": 4, "xmas1puzzle": 5, "xmas2puzzle": 6, "xmas3puzzle": 7,
                  "xmas4": 8},
          inventory="inventorycopy45_7784", children=[
              place("puzzle", "puzzlexmaspuzzle1_7814", (0, 0), frames=5),
              place("puzzle", "puzzle3copy7_7841", (0, 0), frames=6),
              place("puzzle", "puzzlexmaspuzzle2_7831", (0, 0), frames=7)])
