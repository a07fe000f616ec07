// Stage 43, Santa's workshop: the key opens Santa's door, the match lights the tall elf's stove and
// uncovers the second key for door 2, the two views open the back wall and the wall door, the elves
// trade their things, twenty canes buy the gear, and the gear and the fitted lever start the train.
#include <string>
#include <vector>

#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/machine_chain.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/ride_clip.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(43);

rt::Behaviour arrowTo(const std::string& room, const std::string& step, int toContainer = 2) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = step});
}

// The chair or the lever slot: the test frame sounds after the test, a refusal runs back to frame 1 on
// `back`, and the item plays it from "unlock".
rt::Behaviour unlockTarget(const std::string& item, const std::string& sound, int back, Run success,
                       int toContainer = 2) {
    success.back[back] = 1;
    return itemTarget(kStage, {.take = {.flag = item + "up", .icon = "object" + item},
                               .testSound = {.name = sound, .afterTest = true},
                               .success = PlayFrom{"unlock"},
                               .run = success,
                               .toContainer = toContainer});
}

// An elf who, given its item, plays its happy run from frame 3 (the splat) to `last`.
rt::Behaviour elf(const std::string& item, int last, Run run = {}) {
    run.stops.push_back(last);
    run.sounds[3] = "splatsoftwav";
    return wantingCharacter(kStage, {.take = {.flag = item + "up", .icon = "object" + item},
                                     .success = PlayFrom{3},
                                     .run = run});
}

}  // namespace

void registerStage43(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene43_7396",
                      .rooms = {.frames = 9,
                                .flagsFalse = {"candycanedone", "gearin", "uno01", "uno02", "uno03", "uno04",
                                               "lightdone01", "lightdone02", "lightdone03", "lightdone04",
                                               "lightdone05", "lightdone06"},
                                .roomSounds = {{4, {"windfadeout"}}, {8, {"firefadeout"}}}},
                      .inventory = "inventorycopy44_7578",
                      .held = {{"keyup"},
                               {"key2up"},
                               {"gearup", "objectgear_7582"},
                               {"leverup"},
                               {"candycaneup", "objectcandycane_7590",
                                Pieces{.doneFlag = "candycanedone", .count = 20, .extraStops = {22}}},
                               {"cookiecutterup", "objectcookiecutter_7589"},
                               {"matchup", "objectmatch_7596"},
                               {"hatup"},
                               {"chocolateup"}},
                      .counter = "objectminimonkeycopy44_7592"});

    r.bind("arrowdirectionsanta1copy_7414", arrowTo("santa1", "snowthump"));
    r.bind("arrowdirectionsanta3copy_7407", arrowTo("santa2", "snowthump"));
    r.bind("arrowdirectionsanta6copy_7419", arrowTo("santa3", "snowthump"));
    r.bind("arrowdirectionsanta8copy_7420", arrowTo("santa4", "footstepsoftwav"));
    r.bind("arrowdirectionsanta2_7404", arrowTo("santa5", "footstepwood", 3));  // inside Santa's door
    r.bind("arrowdirectionsanta4_7418", arrowTo("santa6", "footstepwood", 3));  // inside door 2

    r.bind("keypickup2copy2_7538", pickup(s, {.icon = "objectkey2"}));
    r.bind("matchpickup_7536", pickup(s, {.icon = "objectmatch"}));
    r.bind("hatpickupcopy_7572", pickup(s, {.icon = "objecthat"}));
    r.bind("gearpickup_7465", pickup(s, {.toContainer = 3, .icon = "objectgear"}));
    r.bind("chocolatepickup_7488", pickup(s, {.toContainer = 3, .icon = "objectchocolate"}));
    r.bind("cookiecutterpickup_7492",
           pickup(s, {.toContainer = 3, .icon = "objectcookiecutter", .show = ShowIcon::Play}));
    r.bind("candycanepickup1__7495", countedPickup({.counter = "objectcandycane"}));
    r.bind("candycanepickup2__7412", countedPickup({.counter = "objectcandycane", .toContainer = 3}));

    r.bind("sanstadoor_7399",
           itemTarget(s, itemDoor({.flag = "keyup", .icon = "objectkey", .back = 10, .openFrame = 23})));
    r.bind("door2all_7415",
           itemTarget(s, itemDoor({.flag = "key2up", .icon = "objectkey2", .back = 10, .openFrame = 23})));
    r.bind("chairall_7496", unlockTarget("cookiecutter", "screwwav", 9, {.stops = {21}, .sounds = {{12, "tear"}}}));
    r.bind("carpetmove_7476", movableScenery(s, {.sound = "fallin", .stopFrame = 16}));

    // The elves: each refusal clip sends its elf back to waiting, so the item can be brought later.
    r.bind("elfballonscene_7451",
           wantingCharacter(s, {.take = {.flag = "candycaneup", .doneFlag = "candycanedone", .icon = "objectcandycane"},
                                .run = {.stops = {3}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("tallelfall_7499", elf("match", 21, {.cues = {{3, {.sibling = "stove"}}}}));  // lights the stove
    r.bind("girlelfall_7511", elf("hat", 40));
    r.bind("fatelfall_7523", elf("chocolate", 64));
    r.bind("elfbaloonallshow_7463", refusalClip({.endFrame = 34}));
    r.bind("elfallshow_7531", refusalClip({.endFrame = 39}));
    r.bind("tallelfshow_s43", refusalClip({.endFrame = 30}));
    r.bind("girlelfshow_s43", refusalClip({.endFrame = 30}));
    r.bind("macthmove_7469", drivenClip({.waitOnFrame1 = false, .sounds = {{11, "firefadeout"}}, .stopFrame = 30}));
    r.bind("stove_s43", drivenClip({.stopFrame = 20}));

    // The machine: the gearbox keeps the gear in for good; the fitted slot shows the mounted lever, whose
    // every pull springs back to frame 1 and, with the gear in, sets the train going on its way.
    r.bind("gearbox_7421", anvil(s, {.itemFlag = "gearup", .itemIcon = "objectgear", .chainFlag = "gearin",
                                     .placedSound = "screwwav", .takeStops = true, .crackFrame = 0}));
    r.bind("leverallcopy2_7422",
           unlockTarget("lever", kRattle, 9, {.stops = {18}, .sounds = {{18, "screwwav"}}}, 3));
    r.bind("leverplay_7423",
           checkButton(s, {.check = {.frame = 8,
                                     .lock = {.flags = {"gearin"}},
                                     .opens = {.from = From::Container, .path = "scene1.train"},
                                     .runsOn = true},
                           .run = {.sounds = {{2, "LEVERfadeoutwav"}}, .back = {{14, 1}}},
                           .toContainer = 4}));
    // The train's loop starts after its finale frame, so the finale runs once however long it runs on.
    r.bind("trainallcopy_7428",
           rideClip(s, {.stops = {1},
                     .playsOn = {2},
                     .run = {.sounds = {{2, "trainhorn"}}},
                     .finale = {.frame = 75, .finale = {.pose = 18}, .stop = false,
                                .sound = "trainsoundfade", .loopFrame = 177, .loopLabel = "loop"}}));

    // The back wall and its dial lock, 4 2 5 3; dial 3 is right on its last position.
    r.bind("backwall_7489", viewOpener({.view = "santa4puzzle", .run = {.stops = {26}, .sounds = {{12, "unlock"}}}}));
    r.bind("puzzlesanta4_7623", closeupPanel({.returnLabel = "santa4", .hitArea = "crossbutton"}));
    const struct {
        const char* symbol;
        std::vector<FlagMark> marks;
    } dials[] = {{"uno01_7628", wantedFrame(4, "uno01")},
                 {"uno02b_7626", wantedFrame(2, "uno02")},
                 {"uno03_7629", wantedLast(5, "uno03")},
                 {"uno04_7630", wantedFrame(3, "uno04")}};
    for (const auto& d : dials)
        r.bind(d.symbol, cyclingPiece(s, {.positions = 5, .marks = d.marks, .sound = "screwwav"}));
    r.bind("squaresantatickgrey_7624",
           checkButton(s, viewCheck({"uno01", "uno02", "uno03", "uno04"}, "wallsquare", "santa4")));

    // The wall door and its ball lock, 4 3 2 3 2 4; balls 1 and 6 are right on their last colour.
    r.bind("wallpouzlef_7480",
           viewOpener({.view = "santa6puzzle", .run = {.stops = {26}, .sounds = {{12, "unlock"}}}}));
    r.bind("puzzlesanta6_7607", closeupPanel({.returnLabel = "santa6", .hitArea = "crossbutton"}));
    const struct {
        const char* symbol;
        std::vector<FlagMark> marks;
    } balls[] = {{"ballcolor_7615", wantedLast(4, "lightdone01")},  {"ballcolor2_7618", wantedFrame(3, "lightdone02")},
                 {"ballcolor3_7619", wantedFrame(2, "lightdone03")}, {"ballcolor4_7620", wantedFrame(3, "lightdone04")},
                 {"ballcolor5_7621", wantedFrame(2, "lightdone05")}, {"ballcolor6_7622", wantedLast(4, "lightdone06")}};
    for (const auto& b : balls) r.bind(b.symbol, cyclingPiece(s, {.positions = 4, .marks = b.marks}));
    r.bind("squaresantatickred_7612",
           checkButton(s, viewCheck({"lightdone01", "lightdone02", "lightdone03", "lightdone04", "lightdone05",
                                     "lightdone06"},
                                    "walldoor", "santa6", "screwwav")));
}

}  // namespace game
