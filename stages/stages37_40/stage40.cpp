// Stage 40, the seaside and the lighthouse: the oar digs the key out of the sand hole, the key and a push
// put the boat afloat; the mussel feeds the seagull; twenty shells buy the kid's chest key and the chest
// gives the light bulb. Five turning circles open the lighthouse door, four peace dials the wall door with
// the telescope, which sends the lighthouse man off the stairs; the bulb lights the lamp, the goal.
#include <string>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/finale.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(40);

// A piece of the two lock views: four positions, turned on a press with its step sound. Its flag is
// true on its wanted position only; one that wants position 4 clears it on frame 1, also on each visit.
rt::Behaviour turning(int wanted, const std::string& flag) {
    std::vector<FlagMark> marks;
    if (wanted == 4)
        marks = wantedLast(4, flag);
    else if (wanted > 0)
        marks = wantedFrame(wanted, flag);
    return cyclingPiece(kStage, {.positions = 4, .marks = std::move(marks), .input = rt::Pointer::Press,
                                 .sound = "screwwav"});
}

// A lock view's check of its four pieces' flags `stem`1 to `stem`4.
rt::Behaviour check(const char* clickSound, const char* stem, const char* door, const char* room) {
    std::vector<std::string> flags;
    for (int k = 1; k <= 4; ++k) flags.push_back(stem + std::to_string(k));
    return checkButton(kStage, viewCheck(std::move(flags), door, room, clickSound));
}

}  // namespace

void registerStage40(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene40_6664",
                      .rooms = {.frames = 9,
                                .flagsFalse = {"pebblesdone", "circledone01", "circledone02", "circledone03",
                                               "circledone04", "peacedone01", "peacedone02", "peacedone03",
                                               "peacedone04"},
                                .roomSounds = {{3, {"waterdripfadeout"}},
                                               {6, {"scaryfadeout"}},
                                               {7, {"scaryfadeout"}}}},
                      .inventory = "inventorycopy41_6797",
                      .held = {{"oarup", "objectoar_6799"},
                               {"keyup"},
                               {"chestkeyup", "objectchestkey_428"},
                               {"telescopeup", "objecttelescope_419"},
                               {"musselup", "objectmussel_425"},
                               {"lightbulbup", "objectlightbulb2_6805"},
                               // Twenty shells set the done flag; a twenty-first and twenty-second only show.
                               {"pebblesup", "objectpebbles_432",
                                Pieces{.doneFlag = "pebblesdone", .count = 20, .extraStops = {22, 23}}}},
                      .counter = "objectminimonkeycopy41_437"});

    r.bind("tinymonkeyallscene2copy16_6768", tinyMonkey(s, {}));  // the stage's own, which says nothing

    bindArrows(r, s, {{"arrowdirectionlight01_6715", "light01", "watersplashsoft"},
                      {"arrowdirectionlight02b_6703", "light02", "watersplashsoft", 3},
                      {"arrowdirectionlight02c_6718", "light02", "footstepsoftwav"},
                      {"arrowdirectionlight03_6717", "light03", "footstepwood"},
                      {"arrowdirectionlight03b_6721", "light04", "footstepsoftwav", 3},
                      {"arrowdirectionlight04f_6731", "light04", "footstepwood"},
                      {"arrowdirectionlight05_6730", "light05", "footstepwood"},
                      {"arrowdirectionlight06_6732", "light06", "footstepsoftwav"}});
    bindPickups(r, s, {{"oarpickup_6692", "objectoar"}, {"musselpickup_6750", "objectmussel"},
                       {"keygpickup_6747", "objectchestkey", 3}, {"lightbulbpickup_6725", "objectlightbulb", 3},
                       {"telescopepickup_6729", "objecttelescope", 3}});
    // A shell in a room steps the pebbles icon; one inside a room object plays it on to its next frame.
    r.bind("shellpickup_6669", countedPickup({.counter = "objectpebbles"}));
    r.bind("shellpickup2_6688", countedPickup({.counter = "objectpebbles", .toContainer = 3, .playsCounter = true}));

    // Item targets: each sounds on its test frame, with its item or without.
    const struct {
        const char* symbol;
        const char* flag;
        const char* icon;
        std::string sound;
        Run run;
    } targets[] = {
        {"sandhole_6707", "oarup", "objectoar", "snowthump",
         {.stops = {45}, .sounds = {{12, "fallin"}, {32, "snowthump"}}, .back = {{9, 1}}}},
        {"chesrscene_6722", "chestkeyup", "objectchestkey", kRattle,
         {.stops = {21}, .sounds = {{12, "unlock"}}, .back = {{9, 1}}}},
        // Unlocked, the boat stops on frame 19, where its hit area still takes a click: that one pushes it
        // into the water on frame 20, and its into-water clip sets it afloat on "stop".
        {"boatallscene_6694", "keyup", "objectkey", kRattle,
         {.stops = {19, 20}, .sounds = {{12, "unlock"}, {20, "watersplashsoft"}}, .back = {{9, 1}}}},
    };
    for (const auto& t : targets)
        r.bind(t.symbol, itemTarget(s, {.take = {.flag = t.flag, .icon = t.icon},
                                        .testSound = {.name = t.sound, .afterTest = true},
                                        .success = PlayFrom{"unlock"},
                                        .run = t.run}));
    r.bind("boatall2water_6706", refusalClip({.endFrame = 15, .label = "stop"}));
    // The lamp goes to "unlock" and stops there: that frame is the stage finale.
    rt::Behaviour lamp = itemTarget(s, {.take = {.flag = "lightbulbup", .icon = "objectlightbulb"},
                                        .testSound = kRattleAfterTest,
                                        .success = StopAt{"unlock"},
                                        .run = {.back = {{10, 1}}}});
    addFinale(lamp, s, {.frame = 13, .finale = {.pose = 13}, .sound = "screwwav"});
    r.bind("lightg_6733", std::move(lamp));

    // The characters. The kid and the lighthouse man have no refusal clip: refused, they wait again.
    r.bind("seagullscsne_6783", wantingCharacter(s, {.take = {.flag = "musselup", .icon = "objectmussel"},
                                                     .success = PlayFrom{3},
                                                     .run = {.stops = {56}, .sounds = {{3, "seagull"}}}}));
    r.bind("seagullallscream_6791", refusalClip({.sounds = {{7, "seagull"}}, .endFrame = 28}));
    r.bind("kidallscene_6736", wantingCharacter(s, {.take = {.flag = "pebblesup",
                                                             .doneFlag = "pebblesdone",
                                                             .icon = "objectpebbles"},
                                                    .success = PlayFrom{3},
                                                    .backOnRefusal = true,
                                                    .run = {.stops = {44}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("lighthousedudeshow_6671", wantingCharacter(s, {.take = {.flag = "telescopeup", .icon = "objecttelescope"},
                                                           .success = PlayFrom{3},
                                                           .backOnRefusal = true,
                                                           .run = {.stops = {29}, .sounds = {{4, "splatsoftwav"}}}}));

    // The doors, opened from their views only.
    r.bind("lightdoor_6719", viewOpener({.view = "light03puzzle", .run = {.stops = {23}, .sounds = {{12, "unlock"}}}}));
    r.bind("walldoorcopy3_6727", viewOpener({.view = "light05puzzle",
                                             .playOnOpen = true,
                                             .run = {.stops = {18}, .sounds = {{12, "unlock"}}}}));
    r.bind("puzzleondoor_6811",
           closeupPanel({.returnLabel = "light03", .hitArea = "crossbutton", .event = rt::Pointer::Press}));
    r.bind("puzzleondoor2_6828", closeupPanel({.returnLabel = "light05", .hitArea = "crossbutton"}));

    const struct {
        const char* symbol;
        int wanted;  // 0: the piece counts for nothing
        const char* flag;
    } pieces[] = {
        {"circleturn01_6819", 2, "circledone01"}, {"circleturn02_6824", 4, "circledone02"},
        {"circleturn03_6825", 2, "circledone03"}, {"circleturn04_6826", 4, "circledone04"},
        {"circleturn05_6827", 0, ""},             {"peaceturn01_6833", 3, "peacedone01"},
        {"peaceturn02_6834", 2, "peacedone02"},   {"peaceturn03_6831", 4, "peacedone03"},
        {"peaceturn04_6835", 2, "peacedone04"},
    };
    for (const auto& p : pieces) r.bind(p.symbol, turning(p.wanted, p.flag));
    r.bind("squaredoor_6816", check("screwwav", "circledone0", "lightdoor", "light03"));
    r.bind("squaredoorwall2_6829", check("", "peacedone0", "walldoor", "light05"));
}

}  // namespace game
