#!/usr/bin/env python3
"""Writes the menus' asset files: the title, the menu screens and the stage HUD.

The layout lives here as data; run it after changing a position and commit the JSON it writes.
"""
import json
import re
import pathlib

HERE = pathlib.Path(__file__).parent
FULL = [0, 0, 960, 640]
STAGES = range(1, 45)

STAGE_BUTTONS = """PLAY001_534 PLAY002_541 PLAY003_543 PLAY004_545 PLAY005_547 PLAY006_549 PLAY007_551
PLAY008_553 PLAY009_555 PLAY010_557 PLAY011_559 PLAY012_561 PLAY013_563 PLAY014_565 PLAY015_567 PLAY016_569
PLAY017_571 PLAY018_581 PLAY019_579 PLAY020_577 PLAY021_575 PLAY022_573 PLAY023_587 PLAY024_585 PLAY025_583
PLAY026_591 PLAY027_589 PLAY028_595 PLAY029_593 PLAY030_599 PLAY031_597 PLAY032_601 PLAY033_605 PLAY034_603
PLAY035_609 PLAY036_607 PLAY037_613 PLAY038_611 PLAY039_617 PLAY040_615 PLAY041_621 PLAY042_619 PLAY043_625
PLAY044_623""".split()
HINT_SUFFIX = """1019 1127 1230 1420 1533 1646 1778 1907 2031 2134 2246 2374 2485 2599 2700 2843 2939 3097 3231
3414 3573 3710 3854 4042 4198 4354 4506 4659 4814 4964 5106 5267 5451 5597 5785 5992 6203 6454 6663 6838 7061
7395 7632 7856""".split()
SAFES = """safeall_627 safeall02_643 safeall03_659 safeall04_673 safeall5_686 safeall6_704 safeall7_721
safeall8_737 safeall9_754 safeall10_775 safeall11_795""".split()
MUSIC = {
    "Altered": "MusicButtonallscene001_1016", "Ethnic": "MusicButtonallscene003_1229",
    "Natural": "MusicButtonallscene004_1419", "Speaking": "MusicButtonallscene005_1532",
    "Quiet": "MusicButtonallscene006_1645", "Worldly": "MusicButtonallscene007_1777",
    "Beaming": "MusicButtonallscene010_2133", "Silence": "MusicButtonallscene011_2245",
    "Scary": "MusicButtonallscene015_2699", "Haunting": "MusicButtonallscene016_2842",
    "Waves": "MusicButtonallscene017_2938", "Spatial": "MusicButtonallscene018_3096",
    "Mild": "MusicButtonallscene021_3572", "Future": "MusicButtonallscene022_3709",
    "Calming": "MusicButtonallscene023_3853", "Hypnotic": "MusicButtonallscene024_4041",
    "Xmas": "MusicButtonallscene026_4353",
}
# The track each stage frame loops, stage 1 first.
TRACKS = """Altered Scary Ethnic Natural Speaking Quiet Worldly Ethnic Natural Beaming Silence Beaming Quiet
Worldly Scary Haunting Waves Spatial Ethnic Natural Mild Future Calming Hypnotic Speaking Xmas Altered Quiet
Haunting Future Hypnotic Natural Mild Speaking Beaming Scary Haunting Calming Xmas Silence Beaming Speaking Xmas
Quiet""".split()
assert len(STAGE_BUTTONS) == len(HINT_SUFFIX) == len(TRACKS) == 44 and len(SAFES) == 11


def place(name, cls, frames, depth, rect, **extra):
    p = {"class": cls, "depth": depth, "rect": rect}
    if name:
        p["name"] = name
    if isinstance(frames, list):
        p["frames"] = frames
    else:
        p["frame"] = frames
    p.update(extra)
    return p


def look_button(size, frames=1, look="menulook", look_frames=None, **extra):
    """A button class whose whole box is its look clip `stagebutton`."""
    w, h = size
    return {"frames": frames, "size": size,
            "children": [place("stagebutton", look, look_frames or [1, frames], 10, [0, 0, w, h])], **extra}


def hit(name, frames, rect, depth=20):
    return place(name, "hitarea", frames, depth, rect)


def write(name, doc):
    text = json.dumps(doc, indent=1)
    # Short lists of numbers and labels on one line, so a placement reads as one row.
    text = re.sub(r"\[\s*([^\[\]{}]*?)\s*\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    flat = r"\{\s*((?:[^{}\[\]]|\[[^\[\]{}]*\]|\[\d+, \[[^\[\]]*\]\])*?)\s*\}"
    text = re.sub(flat, lambda m: "{" + re.sub(r",\s*\n\s*", ", ", m.group(1)) + "}", text)
    (HERE / name).write_text(text + "\n")


# The title: the intro puzzle, the game-site link, and the splash animation.
title_classes = {
    "titleintro": {"size": [960, 640], "children": [
        place("logo", "logoall_407", 1, 10, [330, 110, 300, 200]),
        place("gopickup", "gopickup_412", 1, 20, [130, 400, 100, 100]),
        place("inventoryg", "inventorytutorial_415", 1, 30, FULL),
        place("backbutton", "MASTERbuttonbacklongcopy_463", 1, 40, [20, 20, 120, 44]),
    ]},
    "logoall_407": {"frames": 80, "size": [300, 200], "labels": {"unlock": 10}, "shape": [0, 0, 300, 200],
                    "children": [hit("playnowbutton", 1, [0, 0, 300, 200])]},
    "gopickup_412": {"frames": 2, "shape": [0, 0, 100, 100], "shapes": [{"frame": 2, "none": True}],
                     "children": [hit("playnowbutton", 1, [0, 0, 100, 100])]},
    # Closed, the bag sits in the corner and the item holder lies off screen; open, the panel shows it.
    "inventorytutorial_415": {"frames": 3, "size": [960, 640],
                              "shapes": [{"frames": [2, 3], "rect": [160, 500, 470, 130]}],
                              "children": [
        place("objects", "introobjects", [1, 3], 10, [0, 1000, 960, 640], keys=[[2, FULL]]),
        place("circleflash", "circleflash_1007", [1, 3], 20, [640, 430, 100, 60]),
        place("backpack", "backpackall", [1, 3], 5, [640, 500, 100, 40]),
        place("backbutt2", "plainbutton", [2, 3], 6, [170, 510, 60, 30]),
        hit("playnowbutton", 1, [640, 540, 100, 90], 30),
        hit("playnowbutton2", [2, 3], [640, 540, 100, 90], 31),
    ]},
    "introobjects": {"size": [960, 640], "children": [place("objectgo", "objectgo_427", 1, 10, [300, 520, 90, 90])]},
    "objectgo_427": {"frames": 2, "size": [90, 90], "shapes": [{"frame": 2, "rect": [0, 0, 90, 90]}],
                     "children": [place("butt", "plainbutton", 2, 5, [5, 60, 80, 25]),
                                  hit("playnowbutton", 2, [0, 0, 90, 90])]},
    "backpackall": {"frames": 12, "size": [100, 40], "shape": [0, 0, 100, 40]},
    "plainbutton": {"size": [60, 30], "shape": [0, 0, 60, 30]},
    "MASTERbuttonbacklongcopy_463": {"size": [120, 44], "shape": [0, 0, 120, 44],
                                     "children": [hit("playnowbutton", 1, [0, 0, 120, 44])]},
    "logoani_470": {"frames": 56, "size": [400, 300], "shape": [0, 0, 400, 300]},
    "buttonurl_2": look_button([110, 44]),
    "menulook": {"frames": 3, "size": [100, 50], "shape": [0, 0, 100, 50]},
}
write("title.json", {"classes": title_classes, "extend": {"GameRoot": {"children": [
    place("", "buttonurl_2", [1, 2], 940, [760, 10, 110, 44]),
    place("", "titleintro", 2, 900, FULL),
    place("", "logoani_470", "splash", 900, [280, 170, 400, 300]),
]}}})


# The menu: stage select with its safes, the panel of reset, quit and link buttons, the
# completion screen, the advertising trigger, the mute button and the reset dialog.
# The right-hand side below y 220 belongs to the dress-up buttons and the big monkey.
def column_x(k):
    return 14 + 67 * k


menu_classes = {
    "menubuttonsall": {"size": [960, 640], "children":
        [place("buttons", "stagebuttonsall", 1, 1, FULL)] +
        [place(f"safe{k + 1:02d}", SAFES[k], 1, 10 + k, [column_x(k), 304, 60, 74]) for k in range(11)]},
    "stagebuttonsall": {"size": [960, 640], "children": [
        place(f"button{s:03d}", STAGE_BUTTONS[s - 1], 1, s, [column_x((s - 1) // 4), 70 + 58 * ((s - 1) % 4), 60, 50])
        for s in STAGES]},
    "safecircle": {"frames": 2, "size": [12, 12], "shape": [0, 0, 12, 12]},
    "batsflyoff_757": {"frames": 74, "size": [48, 30], "shape": [0, 0, 48, 30]},
    "menupanelall": {"size": [960, 640], "children": [
        place("quitbutton", "menubuttonallquit_807", 1, 1, [10, 8, 90, 50]),
        place("resetbutton", "ResetButtonAlltql1_809", 1, 2, [110, 8, 110, 50]),
        place("linkpages", "menupages", 1, 3, FULL),
    ]},
    # Two pages of link buttons between the arrows.
    "menupages": {"frames": 2, "size": [960, 640], "children": [
        place("uparrow", "triangleup_815", [1, 2], 1, [14, 400, 50, 50]),
        place("downarrow", "triangle_813", [1, 2], 2, [580, 400, 50, 50]),
    ] + [place("", cls, page, 10 + i, [74 + 125 * slot, 400, 115, 50])
         for i, (cls, page, slot) in enumerate([
             ("MoreTQLButtonall_480", 1, 0), ("reportabugbuttonall_486", 1, 1), ("Pleaseratethisapp_491", 1, 2),
             ("gamebutton_495", 1, 3), ("facebookbuttonall_523", 2, 0), ("twitterbuttonall_526", 2, 1),
             ("youtubebuttonall_529", 2, 2)])]},
    "triangle_813": {"size": [50, 50], "shape": [0, 0, 50, 50], "children": [hit("playnowbutton", 1, [0, 0, 50, 50])]},
    "triangleup_815": {"size": [50, 50], "shape": [0, 0, 50, 50], "children": [hit("playnowbutton", 1, [0, 0, 50, 50])]},
    # Shown, a banner beside the stage select that covers none of its buttons.
    "completionwelldonescreen_816": {"frames": 2, "size": [700, 150], "shapes": [{"frame": 2, "rect": [0, 0, 700, 150]}]},
    "Symbol3copy26_836": {"frames": 30},
    "menubackground": {"frames": 60},
    "mutebuttonall_306": {"size": [60, 50], "children": [
        place("mutte", "muteindicator", 1, 1, [0, 0, 60, 50]),
        hit("mutebutton", 1, [0, 0, 60, 50], 2)]},
    "muteindicator": {"frames": 2, "size": [60, 50], "shape": [0, 0, 60, 50]},
    "resetquestion": {"size": [400, 120], "shape": [0, 0, 400, 120]},
    "menubuttonallquit_807": look_button([90, 50]),
    "ResetButtonAlltql1_809": look_button([110, 50]),
    "yesbuttonallRESETtql1_839": look_button([140, 60]),
    "Nobuttonreturntql1_843": look_button([140, 60]),
}
for s in STAGES:
    # Frame 2 adds the finished mark, a rim around the look clip; a tap anywhere inside lands on the look.
    menu_classes[STAGE_BUTTONS[s - 1]] = {
        "frames": 2, "size": [60, 50], "shapes": [{"frame": 2, "rect": [0, 0, 60, 50]}],
        "children": [place("stagebutton", "menulook", [1, 2], 10, [3, 3, 54, 44])]}
for k, cls in enumerate(SAFES):
    children = [place(f"circle{j + 1:02d}", "safecircle", [1, 16], 1 + j, [2 + 15 * j, 58, 12, 12]) for j in range(4)]
    children.append(hit("playnowbutton", 1, [0, 0, 60, 74]))
    if k == 8:
        children.append(place("", "batsflyoff_757", [10, 16], 10, [6, 10, 48, 30]))
    menu_classes[cls] = {"frames": 16, "size": [60, 74], "labels": {"unlock": 10}, "shape": [0, 0, 60, 74],
                         "children": children}
for cls in ["MoreTQLButtonall_480", "reportabugbuttonall_486", "Pleaseratethisapp_491", "gamebutton_495",
            "facebookbuttonall_523", "twitterbuttonall_526", "youtubebuttonall_529"]:
    menu_classes[cls] = look_button([115, 50])

write("menu.json", {"classes": menu_classes, "extend": {"GameRoot": {"children": [
    place("mutebuttong", "mutebuttonall_306", [2, "menu"], 945, [890, 8, 60, 50]),
    place("backg", "menubackground", "menu", 800, FULL),
    place("menubuttons", "menubuttonsall", "menu", 910, FULL),
    place("", "menupanelall", "menu", 911, FULL),
    place("", "Symbol3copy26_836", "menu", 912, [0, 0, 10, 10]),
    place("completionscreen", "completionwelldonescreen_816", "menu", 913, [14, 470, 700, 150]),
    place("monkeyroll", "monkeyroll_1015", "menu", 914, [0, 0, 10, 10]),
    place("", "resetquestion", "reset01", 920, [280, 180, 400, 120]),
    place("", "yesbuttonallRESETtql1_839", "reset01", 921, [320, 340, 140, 60]),
    place("", "Nobuttonreturntql1_843", "reset01", 922, [500, 340, 140, 60]),
]}}})


# The stage HUD: a strip at the top left of every stage frame, the leave-stage question in the
# middle, and the stage-complete overlay, which leaves the strip reachable.
hud_classes = {
    "QualityButtonWalkthrough_1020": {"frames": 3, "size": [80, 40], "shape": [0, 0, 80, 40]},
    "menubuttonall_1023": look_button([80, 40]),
    "quitscreenall": {"frames": 2, "size": [960, 640], "shapes": [{"frame": 2, "rect": [280, 200, 400, 240]}],
                      "children": [place("", "yesbuttonall1_1027", 2, 1, [320, 350, 140, 60]),
                                   place("", "yesbuttonall2_1031", 2, 2, [500, 350, 140, 60])]},
    "yesbuttonall1_1027": look_button([140, 60]),
    "yesbuttonall2_1031": look_button([140, 60]),
    "celebrationTQLWORLDcopy_392": {"frames": 2, "size": [960, 640],
                                    "shapes": [{"frame": 2, "rect": [160, 100, 640, 440]}],
                                    "children": [place("", "Symbol23_395", 2, 1, [380, 420, 200, 70]),
                                                 place("", "dingallcopy3_405", 2, 2, [440, 130, 80, 80])]},
    "Symbol23_395": look_button([200, 70]),
    "dingallcopy3_405": {"frames": 20, "size": [80, 80], "shape": [0, 0, 80, 80]},
    "celebrationTQLstage0002_982": {"frames": 2, "size": [960, 640],
                                    "shapes": [{"frame": 2, "rect": [160, 100, 640, 440]}],
                                    "children": [hit("playnowbutton", 2, [380, 420, 200, 70])]},
    "monkeyroll_1015": {"frames": 21},
    "backbutt_1011": {"frames": 4, "size": [60, 30], "shape": [0, 0, 60, 30]},
    "backbuttcopy7_2025": {"frames": 4, "size": [60, 30], "shape": [0, 0, 60, 30]},
    "backbuttcopy11_2357": {"frames": 4, "size": [60, 30], "shape": [0, 0, 60, 30]},
}
for cls in MUSIC.values():
    hud_classes[cls] = {"frames": 3, "size": [50, 40], "shape": [0, 0, 50, 40],
                        "children": [hit("playnowbutton", [1, 2], [0, 0, 50, 40])]}
hud_children = [
    place("", "menubuttonall_1023", ["scene01", "scene44"], 950, [10, 10, 80, 40]),
    place("celebrations", "celebrationTQLWORLDcopy_392", "menu", 960, FULL),
    place("celebrations", "celebrationTQLWORLDcopy_392", ["scene01", "scene44"], 960, FULL),
    place("quitscreen", "quitscreenall", ["scene01", "scene44"], 970, FULL),
]
for s in STAGES:
    cls = f"Hintherebutton{s}_{HINT_SUFFIX[s - 1]}"
    hud_classes[cls] = look_button([80, 40], look="QualityButtonWalkthrough_1020", look_frames=[1, 1])
    hud_children.append(place("", cls, f"scene{s:02d}", 951, [100, 10, 80, 40]))
    hud_children.append(place("", MUSIC[TRACKS[s - 1]], f"scene{s:02d}", 952, [190, 10, 50, 40]))
write("hud.json", {"classes": hud_classes, "extend": {"GameRoot": {"children": hud_children}}})

# Only the sounds no stage plays; the shared effects (pop, ding2, rattle, unlock, screw) are listed once elsewhere.
write("sounds.json", {"sounds": {"rattlewav": 0.6, "Franticshort": 3.0, "bats": 2.0, "buttonpress": 0.2, "screwwav": 0.5}})
