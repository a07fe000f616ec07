"""The game's tables that both the assets and the C++ code need. The asset tool writes the assets from
them and the C++ header `generated/game_tables.h` (the CPP list at the end) that shell/, menus/ and
dressup/ read."""

STAGES = 44

# GameRoot's frames: its screens, then one frame per stage; 8 apart up to stage 6, then 7 apart with one
# gap of 8 before stage 18.
ROOT_FRAMES = 352
SCREEN_LABELS = {"splash": 8, "menu": 17, "reset01": 18, "monkeychoice": 30, "hatchoice": 35}
STAGE_FRAMES = [45 + 8 * (n - 1) if n <= 6 else 92 + 7 * (n - 7) if n <= 17 else 170 + 7 * (n - 18)
                for n in range(1, STAGES + 1)]

# The stage-select button of each stage, stage 1 first.
STAGE_BUTTONS = """PLAY001_534 PLAY002_541 PLAY003_543 PLAY004_545 PLAY005_547 PLAY006_549 PLAY007_551
PLAY008_553 PLAY009_555 PLAY010_557 PLAY011_559 PLAY012_561 PLAY013_563 PLAY014_565 PLAY015_567 PLAY016_569
PLAY017_571 PLAY018_581 PLAY019_579 PLAY020_577 PLAY021_575 PLAY022_573 PLAY023_587 PLAY024_585 PLAY025_583
PLAY026_591 PLAY027_589 PLAY028_595 PLAY029_593 PLAY030_599 PLAY031_597 PLAY032_601 PLAY033_605 PLAY034_603
PLAY035_609 PLAY036_607 PLAY037_613 PLAY038_611 PLAY039_617 PLAY040_615 PLAY041_621 PLAY042_619 PLAY043_625
PLAY044_623""".split()

# The hint button of stage n is Hintherebutton{n}_{suffix}.
HINT_SUFFIXES = """1019 1127 1230 1420 1533 1646 1778 1907 2031 2134 2246 2374 2485 2599 2700 2843 2939 3097 3231
3414 3573 3710 3854 4042 4198 4354 4506 4659 4814 4964 5106 5267 5451 5597 5785 5992 6203 6454 6663 6838 7061
7395 7632 7856""".split()
HINT_BUTTONS = ["Hintherebutton%d_%s" % (n, s) for n, s in enumerate(HINT_SUFFIXES, 1)]

# The safes of the stage select, four stages each.
SAFES = """safeall_627 safeall02_643 safeall03_659 safeall04_673 safeall5_686 safeall6_704 safeall7_721
safeall8_737 safeall9_754 safeall10_775 safeall11_795""".split()

# The music tracks GameRoot creates at start-up, in creation order: its member, the sound, its length.
TRACKS = [("myMylost", "MyLost", 95.0), ("myGlorious", "Glorious", 128.0), ("myVoices", "Voices", 141.0),
          ("myQuiet", "Quiet", 152.0), ("myXmas", "Xmas", 118.0), ("myAltered", "Altered", 134.0),
          ("myBeaming", "Beaming", 126.0), ("myCalming", "Calming", 161.0), ("myEthnic", "Ethnic", 139.0),
          ("myFuture", "Future", 147.0), ("myHaunting", "Haunting", 156.0), ("myHypnotic", "Hypnotic", 133.0),
          ("myMild", "Mild", 144.0), ("myNatural", "Natural", 150.0), ("myOriental", "Oriental", 137.0),
          ("mySilence", "Silence", 158.0), ("mySpatial", "Spatial", 162.0), ("mySpeaking", "Speaking", 129.0),
          ("myWaves", "Waves", 171.0), ("myWorldly", "Worldly", 143.0), ("myScary", "Scary", 136.0)]
TRACK_MEMBER = {sound: member for member, sound, _ in TRACKS}

# The track each stage frame loops, stage 1 first.
STAGE_TRACKS = """Altered Scary Ethnic Natural Speaking Quiet Worldly Ethnic Natural Beaming Silence Beaming Quiet
Worldly Scary Haunting Waves Spatial Ethnic Natural Mild Future Calming Hypnotic Speaking Xmas Altered Quiet
Haunting Future Hypnotic Natural Mild Speaking Beaming Scary Haunting Calming Xmas Silence Beaming Speaking Xmas
Quiet""".split()

# The music button of the HUD for each track a stage plays; it restarts that track.
MUSIC_BUTTONS = {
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

# The hat buttons of the hat choice, hat 1 first.
HAT_BUTTONS = """hat01buttonallcopy_856 hat02buttonallcopy_859 hat03buttonallcopy_861 hat04buttonallcopy_863
hat05buttonallcopy_865 hat06buttonallcopy_868 hat07buttonall_870 hat08buttonall_872 hat09buttonall_874
hat10buttonall_876 hat11buttonall_878 hat12buttonall_880 hat13buttonall_882 hat14buttonall_884 hat15buttonall_886
hat16buttonall_888 hat17buttonall_890 hat18buttonall_892 hat19buttonall_894 hat20buttonall_896 hat21buttonall_898
hat22buttonall_900 hat23buttonall_902 hat24buttonall_904 hat25buttonall_906 hat26buttonall_908 hat27buttonall_910
hat28buttonall_912 hat29buttonall_914 hat30buttonall_916""".split()

assert len(STAGE_BUTTONS) == len(HINT_BUTTONS) == len(STAGE_TRACKS) == len(STAGE_FRAMES) == STAGES
assert len(SAFES) == (STAGES + 3) // 4 and len(HAT_BUTTONS) == 30
assert STAGE_FRAMES[-1] == ROOT_FRAMES and all(t in MUSIC_BUTTONS for t in STAGE_TRACKS)

# What the C++ header holds: (name, what it is, value).
CPP = [
    ("kStages", "Stages that can be played.", STAGES),
    ("kRootFrames", "GameRoot's frame count.", ROOT_FRAMES),
    ("kStageFrames", "GameRoot's stage frame of each stage, stage 1 first.", STAGE_FRAMES),
    ("kStageButtons", "The stage-select button class of each stage.", STAGE_BUTTONS),
    ("kHintButtons", "The hint button class of each stage.", HINT_BUTTONS),
    ("kSafes", "The safe classes of the stage select.", SAFES),
    ("kMusicButtonClasses", "The music button classes of the HUD.", list(MUSIC_BUTTONS.values())),
    ("kMusicButtonTracks", "The track member each music button restarts.",
     [TRACK_MEMBER[t] for t in MUSIC_BUTTONS]),
    ("kTrackMembers", "GameRoot's track members, in creation order.", [m for m, _, _ in TRACKS]),
    ("kTrackSounds", "The sound of each track member.", [s for _, s, _ in TRACKS]),
    ("kStageTracks", "The track member each stage frame loops.", [TRACK_MEMBER[t] for t in STAGE_TRACKS]),
    ("kHatButtons", "The hat button class of each hat.", HAT_BUTTONS),
]
