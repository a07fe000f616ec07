// Stage 2, the haunted house: Dracula waits upstairs for garlic. Room 1 holds the loose brick, the
// clock with its hand and the torch; room 2, downstairs, the door, the wall bricks, the wall lever
// and the rock door to the stairs; room 3, upstairs, Dracula.
#include "stages/common/check_button.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/fitted_lever.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/stage_entry.h"
#include "stages/common/stage_opener.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The stage keeps its flags and its guard on GameRoot; every click but two pickups' tests the guard.
constexpr StageConventions kStage = kFlagsOnGameRoot.stage(2);

// Four resting frames; the third brick has a fifth that runs on into frame 1.
rt::Behaviour wallBrick(int wanted, const char* flag) {
    return cyclingPiece(kStage, {.positions = 4, .marks = wantedFrame(wanted, flag), .sound = "screw"});
}

}  // namespace

void registerStage02(rt::Registry& r) {
    const StageConventions& s = kStage;
    // The clock's flag grandclockdone is not in this list; the clock hand sets it false itself on
    // its frames 1 and 11.
    clearOnStageEntry(r, s, {"torchup", "pendulumup", "draculagarlicup", "keyup", "square01", "square02",
                             "square03"});
    // Each held flag is paired with an icon's class name, while the pickups and takes below use
    // the unnumbered name. The garlic is spelt "objectgaric_1097" here and "objectgarlic" there,
    // so the two must not be made alike. Room 2 has no entry in roomSounds; the arrow that leads
    // there plays its own footstep.
    bindOpener(r, s, {.container = "scene2_1034",
                      .rooms = {.frames = 3, .roomSounds = {{1, {"scaryfadeout"}}, {3, {"scaryfadeout"}}}},
                      .inventory = "inventorycopy_1087",
                      .held = {{"torchup", "objecttorch_1102"}, {"pendulumup", "objectpendulum_1091"},
                               {"keyup", "objectkey_1095"}, {"draculagarlicup", "objectgaric_1097"}},
                      .counter = "objectminimonkey_1108",
                      .tailEnd = 15});
    r.bind("arrowdirectionback1_s2", navArrow(s, {.target = 1, .stepSound = "footstep"}));
    r.bind("arrowdirectionback2_s2", navArrow(s, {.target = 2, .stepSound = "footstep"}));

    // Guard::None replaces the stage's room guard for this one click. The container is three steps
    // up, one more than for a clip whose container is two up.
    r.bind("pendulumpickup_1086", pickup(s, {.guard = Guard::None, .toContainer = 3, .icon = "objectpendulum"}));
    r.bind("torckpickup_1049", pickup(s, {.icon = "objecttorch", .clickSound = "screw"}));
    // The click is taken on "playnowbutton2", so that child has to keep its name.
    r.bind("garllicpickup_1045", pickup(s, {.toContainer = 3, .hitArea = "playnowbutton2", .icon = "objectgarlic"}));

    r.bind("brickout_1084", movableScenery(s, {.sound = "rubbingrock", .stopFrame = 17, .clickSound = "screw"}));

    // The clock hand's frame 1 also clears its flag.
    r.bind("clockhandmove_1059", cyclingPiece(s, {.positions = 12,
                                                  .marks = {{1, "grandclockdone", false},
                                                            {10, "grandclockdone", true},
                                                            {11, "grandclockdone", false}},
                                                  .input = rt::Pointer::Press}));
    // With the pendulum fitted at "penon", a press runs the clip to frame 19, where grandclockdone
    // is tested. With the hand on frame 10 the flag is true and the clip goes to its own label
    // "done" and stops on 51; with the hand moved on to 11 it is false, and the pull ends at 35
    // instead. Frame 11 of this clip is the end of a failed fitting and leads back to frame 1.
    r.bind("clockpendulum_1053",
           fittedLever(s, {.fit = {.take = {.flag = "pendulumup", .icon = "objectpendulum", .clearFlag = true},
                                   .label = "penon",
                                   .testSound = {.name = "rattle"}},
                           .pull = {.event = rt::Pointer::Press, .back = 35},
                           .check = {.frame = 19,
                                     .lock = {.flags = {"grandclockdone"}},
                                     .opens = {.from = From::Self, .label = "done"}},
                           .run = {.stops = {51}, .sounds = {{18, "screw"}, {41, "unlock"}}, .back = {{11, 1}}}}));

    // The key comes first and the torch second, each with its own flag and icon. A failed key test
    // ends on frame 15, well before the open frame 38.
    r.bind("doorg_1041", twoItemDoor(s, {.firstFlag = "keyup", .firstIcon = "objectkey", .firstFailEnd = 15,
                                         .openFrame = 38, .secondFlag = "torchup", .secondIcon = "objecttorch"}));

    // The three bricks want frames 3, 2 and 4; the lever below reads their flags, so a flag
    // renamed here must be renamed there too.
    r.bind("brick1_1038", wallBrick(3, "square01"));
    r.bind("brick2_1039", wallBrick(2, "square02"));
    r.bind("rick3_1040", wallBrick(4, "square03"));
    // The press only starts the lever; the bricks are read when it reaches frame 7, and all three
    // flags must be true. Unlike the clock, which opens itself, this check opens another clip,
    // found by the path "rockdoor".
    r.bind("lever_1036", checkButton(s, {.event = rt::Pointer::Press,
                                         .check = {.frame = 7, .lock = {.flags = {"square01", "square02", "square03"}},
                                                   .opens = {.path = "rockdoor"}},
                                         .run = {.sounds = {{2, "lever"}}}}));
    r.bind("dooropen_1050", drivenClip({.sounds = {{2, "unlock"}}, .stopFrame = 17}));

    // Since backOnRefusal stays false, a failed test leaves him on frame 2 until the refusal clip
    // bound next sends him back. The finale hangs on frame 12, so it runs when the success brings
    // him there.
    r.bind("draculastand_1061",
           wantingCharacter(s, {.take = {.flag = "draculagarlicup", .icon = "objectgarlic"},
                                .success = StopAt{"done"},
                                .finale = {.frame = 12, .finale = {.pose = 2}}}));
    r.bind("draculaall_1070", refusalClip({.sounds = {{2, "parachuteopen"}, {5, "draculashout"}}, .endFrame = 32}));
    // With waitOnFrame1 false this clip plays as soon as it appears, with no other clip to start
    // it, and holds on frame 92.
    r.bind("draculaallpuff_1077", drivenClip({.waitOnFrame1 = false,
                                              .sounds = {{7, "parachuteopen"}, {10, "draculashout"}, {62, "bats"}},
                                              .stopFrame = 92}));
}

}  // namespace game
