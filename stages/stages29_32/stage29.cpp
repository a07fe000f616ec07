// Stage 29, the swamp: three colour buttons and the pull lever open the button box over the flint; the
// man by the fire strikes it and leaves the sword; the sword cuts the tangle off the third lever; the
// three levers and the press button open the door over the key; the key opens the cave door over the
// corn, which the swamp creature wants.
#include <string>

#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/finale.h"
#include "stages/common/fitted_piece.h"
#include "stages/common/item_target.h"
#include "stages/common/locked_door.h"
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
constexpr StageConventions kStage = kFlagsOnContainer.stage(29);

// A button of the button box: each release steps it one frame on with `screwwav`; its right frame
// sets its flag, the next clears it, and after its last frame it comes back to frame 1.
rt::Behaviour button(int right, const char* flag) {
    return cyclingPiece(kStage, {.positions = 5, .marks = wantedFrame(right, flag), .sound = "screwwav",
                                 .toContainer = 3});
}

// Levers 1 and 2 have no hit area: the step control inside each plays it one frame on, silently.
rt::Behaviour lever(int right, int cleared, const char* flag) {
    return cyclingPiece(kStage, {.positions = 3, .marks = {{right, flag, true}, {cleared, flag, false}},
                                 .clickable = false});
}

// A lever check: on its test frame the flags of a code; with it the check stops and opens its target,
// otherwise it runs on to frame 15, which sends it back to frame 1.
CheckButton leverCheck(rt::Pointer event, int frame, std::vector<std::string> code, Opens opens,
                       int toContainer) {
    return {.event = event,
            .check = {.frame = frame, .lock = {.flags = std::move(code)}, .opens = std::move(opens)},
            .run = {.sounds = {{2, "LEVERfadeoutwav"}}, .back = {{15, 1}}},
            .toContainer = toContainer};
}

}  // namespace

void registerStage29(rt::Registry& r) {
    const StageConventions& s = kStage;
    // `square03` is not among them: it stays unset until button 3 first shows its right frame.
    bindOpener(r, s, {.container = "scene29_4660",
                      .rooms = {.frames = 4, .flagsFalse = {"lever01", "lever02", "lever03", "square01", "square02"}},
                      .inventory = "inventorycopy30_4788",
                      .held = {{"swordup"}, {"flintup", "objectflint_4798"}, {"cornup", "objectcorn2_4797"}, {"keyup"}},
                      .counter = "objectminimonkeycopy30_4803"});

    r.bind("flintpickpu_4715", pickup(s, {.toContainer = 3, .icon = "objectflint"}));
    r.bind("cornpickup_4743", pickup(s, {.toContainer = 3, .icon = "objectcorn"}));

    const char* step = "GRAVELFOOTSTEPGOODwav";
    bindArrows(r, s, {{"arrowdirection1copy25_4701", "swamp02", step}, {"arrowdirection2copy25_4704", "swamp01", step},
                      {"arrowdirection3copy17_4740", "swamp03", step}});

    // The button box: buttons on frames 3, 4 and 5, then a press on the pull lever opens it.
    r.bind("button111_4709", button(3, "square01"));
    r.bind("button222_4711", button(4, "square02"));
    r.bind("button33_4712", button(5, "square03"));  // frame 6 clears the flag and runs on to frame 1
    r.bind("leverpullcopy4_4706",
           checkButton(s, leverCheck(rt::Pointer::Press, 7, {"square01", "square02", "square03"},
                                     {.from = From::Parent, .label = "open"}, 3)));
    r.bind("buttonbox_s29", runClip({.stops = {1, 12}, .sounds = {{2, "unlock"}}}));

    // The man by the fire strikes the flint and runs on to his last frame, where the sword shows. A
    // failed give sends him back to waiting, so the flint can be brought later.
    r.bind("dudeallscenecopy_4718", wantingCharacter(s, {.take = {.flag = "flintup", .icon = "objectflint"},
                                                         .success = PlayFrom{3},
                                                         .backOnRefusal = true,
                                                         .run = {.stops = {3, 20}, .sounds = {{3, "firefadeout"}}}}));
    r.bind("flintmove_4734",
           drivingClip({.frame = 5, .stops = true, .playsParent = true, .run = {.sounds = {{2, "rockshit"}}}}));

    // The lever panel: levers on frames 3, 2 and 3, then the press button opens `door`. The third lever
    // is freed by the sword on its tangle and then cycles through frames 2 to 4.
    r.bind("levergcopy_4744", lever(3, 1, "lever01"));
    r.bind("leverg2_4750", lever(2, 3, "lever02"));
    r.bind("leverg3_4751",
           fittedPiece(s, {.flag = "lever03", .toContainer = 2, .right = 3, .last = 4, .hitArea = "", .sound = ""}));
    r.bind("rattle_4752", itemTarget(s, {.take = {.flag = "swordup", .icon = "objectsword"},
                                         .testSound = {.name = kRattle},
                                         .success = FreeParent{2},
                                         .run = {.back = {{10, 1}}},
                                         .toContainer = 3}));
    r.bind("BUTTONPRESS_4754",
           checkButton(s, leverCheck(rt::Pointer::Release, 8, {"lever01", "lever02", "lever03"},
                                     {.from = From::Parent, .path = "door", .label = "open"}, 2)));
    r.bind("swampdoor_s29", lockedDoor({.rattleEnd = 10, .opening = {.stops = {24}, .sounds = {{13, "unlock"}}}}));

    r.bind("cavedoor_4741", itemTarget(s, {.take = {.flag = "keyup", .icon = "objectkey"},
                                           .testSound = kRattleAfterTest,
                                           .run = {.stops = {24}, .sounds = {{13, "unlock"}}, .back = {{10, 1}}}}));

    r.bind("splashbutc_4690",
           wantingCharacter(s, {.take = {.flag = "cornup", .icon = "objectcorn"},
                                .finale = {.frame = 3, .finale = {.pose = 5}, .sound = "splatsoftwav"}}));
    r.bind("splashgun_4692", refusalClip({.sounds = {{2, "watersplashsoft"}}, .endFrame = 11}));
}

}  // namespace game
