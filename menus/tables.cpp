#include "menus/tables.h"

namespace game::menus {

const std::array<const char*, kStages> kStageButtonClasses = {
    "PLAY001_534", "PLAY002_541", "PLAY003_543", "PLAY004_545", "PLAY005_547", "PLAY006_549", "PLAY007_551",
    "PLAY008_553", "PLAY009_555", "PLAY010_557", "PLAY011_559", "PLAY012_561", "PLAY013_563", "PLAY014_565",
    "PLAY015_567", "PLAY016_569", "PLAY017_571", "PLAY018_581", "PLAY019_579", "PLAY020_577", "PLAY021_575",
    "PLAY022_573", "PLAY023_587", "PLAY024_585", "PLAY025_583", "PLAY026_591", "PLAY027_589", "PLAY028_595",
    "PLAY029_593", "PLAY030_599", "PLAY031_597", "PLAY032_601", "PLAY033_605", "PLAY034_603", "PLAY035_609",
    "PLAY036_607", "PLAY037_613", "PLAY038_611", "PLAY039_617", "PLAY040_615", "PLAY041_621", "PLAY042_619",
    "PLAY043_625", "PLAY044_623",
};

const std::array<const char*, kStages> kHintButtonClasses = {
    "Hintherebutton1_1019",  "Hintherebutton2_1127",  "Hintherebutton3_1230",  "Hintherebutton4_1420",
    "Hintherebutton5_1533",  "Hintherebutton6_1646",  "Hintherebutton7_1778",  "Hintherebutton8_1907",
    "Hintherebutton9_2031",  "Hintherebutton10_2134", "Hintherebutton11_2246", "Hintherebutton12_2374",
    "Hintherebutton13_2485", "Hintherebutton14_2599", "Hintherebutton15_2700", "Hintherebutton16_2843",
    "Hintherebutton17_2939", "Hintherebutton18_3097", "Hintherebutton19_3231", "Hintherebutton20_3414",
    "Hintherebutton21_3573", "Hintherebutton22_3710", "Hintherebutton23_3854", "Hintherebutton24_4042",
    "Hintherebutton25_4198", "Hintherebutton26_4354", "Hintherebutton27_4506", "Hintherebutton28_4659",
    "Hintherebutton29_4814", "Hintherebutton30_4964", "Hintherebutton31_5106", "Hintherebutton32_5267",
    "Hintherebutton33_5451", "Hintherebutton34_5597", "Hintherebutton35_5785", "Hintherebutton36_5992",
    "Hintherebutton37_6203", "Hintherebutton38_6454", "Hintherebutton39_6663", "Hintherebutton40_6838",
    "Hintherebutton41_7061", "Hintherebutton42_7395", "Hintherebutton43_7632", "Hintherebutton44_7856",
};

const std::array<const char*, 11> kSafeClasses = {
    "safeall_627",  "safeall02_643", "safeall03_659", "safeall04_673", "safeall5_686",  "safeall6_704",
    "safeall7_721", "safeall8_737",  "safeall9_754",  "safeall10_775", "safeall11_795",
};

const std::array<MusicButtonClass, 17> kMusicButtonClasses = {{
    {"MusicButtonallscene001_1016", "myAltered"},  {"MusicButtonallscene003_1229", "myEthnic"},
    {"MusicButtonallscene004_1419", "myNatural"},  {"MusicButtonallscene005_1532", "mySpeaking"},
    {"MusicButtonallscene006_1645", "myQuiet"},    {"MusicButtonallscene007_1777", "myWorldly"},
    {"MusicButtonallscene010_2133", "myBeaming"},  {"MusicButtonallscene011_2245", "mySilence"},
    {"MusicButtonallscene015_2699", "myScary"},    {"MusicButtonallscene016_2842", "myHaunting"},
    {"MusicButtonallscene017_2938", "myWaves"},    {"MusicButtonallscene018_3096", "mySpatial"},
    {"MusicButtonallscene021_3572", "myMild"},     {"MusicButtonallscene022_3709", "myFuture"},
    {"MusicButtonallscene023_3853", "myCalming"},  {"MusicButtonallscene024_4041", "myHypnotic"},
    {"MusicButtonallscene026_4353", "myXmas"},
}};

}  // namespace game::menus
