// Stage 21, the knight's coded doors: the sword for the knight, whose swing fells the strawman and
// uncovers the dial; the dial fitted into the symbol dial, which with the four number dials sets the
// codes of three coded doors; a press button behind each door for the statue's well; the key from the
// hut for the door to the statue's room, the gaff on the statue, and its lever once the well is full.
#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/check_button.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/fitted_piece.h"
#include "stages/common/item_target.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/ride_clip.h"
#include "stages/common/socket.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/two_step_target.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(21);

// A number dial: a press turns it one position on, from 0 (frame 1) to 4 (frame 5) and round again;
// each position sets its own flag and clears the other three.
rt::Behaviour numberDial(char letter) {
    std::vector<std::string> flags;
    for (int k = 1; k <= 4; ++k) flags.push_back(std::string(1, letter) + "circle0" + std::to_string(k));
    return cyclingPiece(kStage, {.positions = 5, .marks = oneHot(flags), .input = rt::Pointer::Press,
                                 .sound = "screwwav"});
}

// A coded door tests the symbol and the four number dials on frame 2 and rattles either way.
rt::Behaviour codedDoor(std::vector<std::string> code, int failEnd, int unlockFrame) {
    return checkButton(kStage, {.check = {.lock = {.flags = std::move(code)},
                                          .opens = {.from = From::Self, .label = "unlock"},
                                          .sound = kRattle},
                                .run = {.sounds = {{unlockFrame, "unlock"}}, .back = {{failEnd, 1}}},
                                .openFrame = 28});
}

// A press button behind a coded door steps the statue's well once: two steps up is the room holder.
rt::Behaviour pressButton() {
    return drivingClip({.frame = 2,
                        .stops = true,
                        .drives = {{.steps = 2, .path = "statue.well", .plays = true}},
                        .sound = "screwwav"})
        .frame(1, restUntilTapped);
}

// The statue takes the gaff at a press and uncovers its lever; from "unlock", where the lever sends it,
// it opens and ends the stage.
rt::Behaviour statue() {
    rt::Behaviour b = twoStepTarget(kStage, {.steps = {{.flag = "gaffup", .icon = "objectgaff",
                                                        .event = rt::Pointer::Press}},
                                             .run = {.stops = {23}, .sounds = {{2, "fallin"}, {34, "unlock"}}}});
    b.at("unlock", [](rt::Clip&) {});  // reached from the lever only; bound so that loading checks the label
    addFinale(b, kStage, {.frame = 78, .finale = {.pose = 21}});
    return b;
}

}  // namespace

void registerStage21(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene21_3415",
                      .rooms = {.frames = 4,
                                .flagsFalse = {"keyup", "cross", "dots", "bun", "gaffup", "wellbuttonsdone"}},
                      .inventory = "inventorycopy21_3536",
                      .held = {{"keyup"}, {"swordup"}, {"dialup", "objectdial_3550"}, {"gaffup", "objectgaff_3544"}},
                      .counter = "objectminimonkeycopy21_3551"});

    r.bind("tinymonkeyallscene_3copy_3490", tinyMonkey(s, {.voice = "mm05", .toContainer = 4}));

    r.bind("gaffpickup_3515", pickup(s, {.icon = "objectgaff", .show = ShowIcon::Play}));
    r.bind("dialpickup_3499", pickup(s, {.toContainer = 4, .icon = "objectdial", .show = ShowIcon::Play}));

    // The knight takes his sword and swings it; without it he goes back to waiting, so the next click
    // tests again. The swing fells the strawman and then lets him stand armed.
    r.bind("knightallstand_3491", wantingCharacter(s, {.take = {.flag = "swordup", .icon = "objectsword"},
                                                       .backOnRefusal = true,
                                                       .run = {.stops = {3, 4, 5}}}));
    r.bind("knightall_3514", drivingClip({.frame = 33, .drives = {{.steps = 1, .path = "strawman", .plays = true}},
                                          .run = {.sounds = {{29, "swordswingwav"}}}})
                                 .merge(reactionClip(58)));
    r.bind("strawman_s21", drivenClip({.stopFrame = 12}));

    // The symbol dial takes the dial; then its step control turns it blank, cross, dots, bun, blank.
    r.bind("walldial_3476", socketDial(s, {.fit = {.flag = "dialup", .icon = "objectdial", .useSound = "screwwav"},
                                           .turns = {.positions = 5,
                                                     .marks = oneHot({"cross", "dots", "bun"}, 2),
                                                     .wrap = 6,
                                                     .clickable = false,
                                                     .sound = "screwwav",
                                                     .soundOnClick = false,
                                                     .soundFrames = {2, 3, 4, 5}}}));
    r.bind("dials01_3418", numberDial('a'));
    r.bind("dials02_3421", numberDial('b'));
    r.bind("dials03_3422", numberDial('c'));
    r.bind("dials04_3423", numberDial('d'));

    r.bind("doorwall_3451", codedDoor({"bun", "acircle03", "bcircle01", "ccircle04", "dcircle02"}, 9, 17));
    r.bind("floordoor_3454", codedDoor({"cross", "acircle02", "bcircle01", "ccircle02", "dcircle01"}, 9, 17));
    r.bind("hutdoor_3479", codedDoor({"dots", "acircle04", "bcircle02", "ccircle01", "dcircle04"}, 13, 21));
    r.bind("buttonpress_3453", pressButton());

    r.bind("doorgcopy5_3424", itemTarget(s, {.take = {.flag = "keyup", .icon = "objectkey"},
                                             .testSound = kRattleAfterTest,
                                             .success = PlayFrom{"done"},
                                             .run = {.stops = {28}, .sounds = {{21, "unlock"}}, .back = {{13, 1}}}}));

    r.bind("statueall_3481", statue());
    r.bind("wellg_3482", stepCounter({.waiting = 3, .doneFlag = "wellbuttonsdone", .toContainer = 3}));
    r.bind("leverpullcopy2_3483",
           checkButton(s, {.check = {.frame = 7,
                                     .lock = {.flags = {"wellbuttonsdone"}},
                                     .opens = {.from = From::Parent, .label = "unlock"}},
                           .run = {.sounds = {{2, "LEVERfadeoutwav"}}},
                           .toContainer = 3}));
}

}  // namespace game
