// Stage 22, the town with the tuk-tuks: the wheel from under the bin for the broken tuk-tuk, whose arrow
// rides out while the other one drives off, and whose partner's arrow rides back; the sheet with the
// codes of the two tile views, which open the crate and the grass door; the bat for the planks, the ten
// notes for the shopkeeper, and his ball for the boy.
#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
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
constexpr StageConventions kStage = kFlagsOnContainer.stage(22);

// A tile of a view: every frame rests, a release turns it one frame on with its press look, and its
// wanted frame sets its flag, which `offFrame` clears again.
rt::Behaviour tile(int frames, int wanted, int offFrame, const std::string& flag) {
    return cyclingPiece(kStage, {.positions = frames,
                                 .marks = {{wanted, flag, true}, {offFrame, flag, false}},
                                 .press = "button01"});
}

// A tile view's panel: its `playnowbutton` plays it on to frame 2, which with the three tiles right plays
// the view's opener open and closes the view; `playnowbutton2` closes it.
rt::Behaviour tilePanel(std::vector<std::string> flags, const std::string& opener, const std::string& room) {
    return closeupPanel({.returnLabel = room,
                         .hitArea = "playnowbutton2",
                         .check = PanelCheck{.check = {.lock = {.flags = std::move(flags)},
                                                       .opens = {.from = From::Container,
                                                                 .path = "scene1." + opener,
                                                                 .containerLabel = room}}}});
}

// The tuk-tuks drive from frame 4 and park on "done" with their arrow, ready for the next ride.
Run drive(Run run) {
    run.sounds[4] = "aeroplanestart";
    run.backLabel[44] = "done";
    return run;
}

// A ride arrow, inside its tuk-tuk: it takes the player to `room` and sets the other tuk-tuk driving.
rt::Behaviour rideArrow(int target, const std::string& label, const std::string& other, bool otherFirst) {
    return navArrow(kStage, {.target = target, .targetLabel = label, .toContainer = 3,
                             .stepSound = "GRAVELFOOTSTEPGOODwav",
                             .ride = {.clip = "scene1." + other, .frame = 4, .beforeMove = otherFirst}});
}

}  // namespace

void registerStage22(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene22_3574",
                      .rooms = {.frames = 8,
                                .flagsFalse = {"square01", "square02", "square03", "grass01", "grass02", "grass03",
                                               "dollarsdone"}},
                      .inventory = "inventorycopy22_3667",
                      .held = {{"dollarsup", "objectdollars_3676", Pieces{.doneFlag = "dollarsdone", .count = 10}},
                               {"batup", "objectbat_3671"},
                               {"wheelup"},
                               {"ballup", "objectball_3681"}},
                      .counter = "objectminimonkeycopy22_3682"});

    r.bind("tinymonkeyallscene_2c_3580", tinyMonkey(s, {.voice = "mm06", .toContainer = 3}));
    r.bind("tinymonkeyallscene_2b_3599", tinyMonkey(s, {.voice = "mm08", .toContainer = 3}));

    r.bind("arrowdirection1copy17_3609", navArrow(s, {.targetLabel = "shop", .toContainer = 2,
                                                      .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    r.bind("arrowdirection2copy18_3606", rideArrow(0, "outside", "tuktuk2", false));
    r.bind("arrowdirection3copy10_3612", rideArrow(2, "", "tuktuk", true));

    // The broken tuk-tuk takes the wheel on frame 2 and rattles either way; without it, its refusal
    // clip sends it back to frame 1. Its hit area lies on frame 1 only: a click on frame 2 would fit
    // it without the wheel.
    r.bind("tuktukall_3600", wantingCharacter(s, {.take = {.flag = "wheelup", .icon = "objectwheel"},
                                                  .testSound = {.name = kRattle},
                                                  .run = drive({.stops = {3}, .sounds = {{3, "screwwav"}}})}));
    r.bind("tuktukbrokerattle_3602", refusalClip({.endFrame = 10}));
    r.bind("tuktukall2_3611", runClip(drive({.stops = {2, 3}})).frame(1, restUntilTapped));

    r.bind("wheelpickup_3665", pickup(s, {.icon = "objectwheel"}));
    r.bind("trashall_3613", movableScenery(s, {.sound = "fallin", .stopFrame = 11}));

    // The views: the crate opens on "puzzle", the grass door on "puzzle3", the paper shows the sheet.
    r.bind("crate_3630", viewOpener({.view = "puzzle", .playOnOpen = true,
                                     .run = {.stops = {11}, .sounds = {{2, "unlock"}}}}));
    r.bind("grassdoor_3661", viewOpener({.view = "puzzle3", .run = {.stops = {9}, .sounds = {{2, "unlock"}}}}));
    r.bind("paper_3656", viewOpener({.view = "sheet"}));
    r.bind("puzzlecopy_3691", tilePanel({"square01", "square02", "square03"}, "crate", "shop"));
    r.bind("puzzle3_3702", tilePanel({"grass01", "grass02", "grass03"}, "grassdoor", "house"));
    r.bind("puzzlesheet_3708", closeupPanel({.returnLabel = "outside"}));
    r.bind("squareg01_3694", tile(7, 3, 4, "square01"));
    r.bind("squareg02_3696", tile(7, 7, 1, "square02"));
    r.bind("squareg03_3697", tile(7, 6, 7, "square03"));
    r.bind("squaregrass01_3704", tile(6, 3, 4, "grass01"));
    r.bind("squaregrass02_3705", tile(6, 6, 1, "grass02"));
    r.bind("squaregrass03_3706", tile(6, 2, 3, "grass03"));

    // The notes: one lying in a room steps the counter at once; the one in the crate plays it on.
    r.bind("dollarspickup_3663", countedPickup({.counter = "objectdollars"}));
    r.bind("dollarspickup2_3632", countedPickup({.counter = "objectdollars", .toContainer = 3, .playsCounter = true}));

    // The bat breaks the planks and stays in the inventory, unselected.
    r.bind("batpickup_3664", pickup(s, {.icon = "objectbat", .show = ShowIcon::Play}));
    r.bind("planksall_3657", itemTarget(s, {.take = {.flag = "batup", .icon = "objectbat", .keepsTool = true},
                                            .testSound = kRattleAfterTest,
                                            .success = PlayFrom{"break"},
                                            .run = {.stops = {22}, .sounds = {{12, "crash"}}, .back = {{9, 1}}}}));

    // The shopkeeper tests on a frame that does not stop: without all ten notes selected his refusal is
    // his own run back to frame 1. Paid, he plays to the end of his run, which shows the ball.
    r.bind("shopkeepertable_3616", itemTarget(s, {.take = {.flag = "dollarsup",
                                                           .doneFlag = "dollarsdone",
                                                           .icon = "objectdollars"},
                                                  .success = PlayFrom{"done"},
                                                  .run = {.stops = {20},
                                                          .sounds = {{20, "splatsoftwav"}},
                                                          .back = {{13, 1}}}}));
    // Taking the ball empties the bat's slot; the planks, which hold notes back, need the bat before.
    r.bind("ballpickup_3629", pickup(s, {.toContainer = 3, .icon = "objectball", .empties = {"objectbat"}}));

    // The boy takes the ball and ends the stage; without it he goes back to waiting.
    r.bind("boyallscene_3638", wantingCharacter(s, {.take = {.flag = "ballup", .icon = "objectball"},
                                                    .success = StopAt{"done"},
                                                    .backOnRefusal = true,
                                                    .finale = {.frame = 3,
                                                               .finale = {.pose = 1},
                                                               .sound = "splatsoftwav"}}));
}

}  // namespace game
