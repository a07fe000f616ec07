// Stage 25, the passenger train: the suitcase's square lock gives the key, the keypad opens the
// carriage door, the old man gives the knife for the hat, the knife and then the water break the power
// box, which opens the storage door; the safe inside takes the key and holds the phone for the man.
#include <string>
#include <vector>

#include "stages/common/check.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/item_target.h"
#include "stages/common/keypad.h"
#include "stages/common/locked_door.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/stage_opener.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(25);

const std::vector<std::string> kSquares = {"square01", "square02", "square03", "square04"};

// A square of the suitcase lock: each click plays its press look and steps it, from frame 5 back to 1.
rt::Behaviour lockSquare(std::vector<FlagMark> marks) {
    return cyclingPiece(kStage, {.positions = 5, .marks = std::move(marks), .sound = "screwwav", .press = "button01"});
}

// Every pickup of the stage plays its icon on into view.
rt::Behaviour itemPickup(const std::string& icon, int toContainer) {
    return pickup(kStage, {.toContainer = toContainer, .icon = icon, .show = ShowIcon::Play});
}

rt::Behaviour arrowTo(const std::string& room, int toContainer = 2) {
    return navArrow(kStage, {.targetLabel = room, .toContainer = toContainer, .stepSound = "footstepwood"});
}

}  // namespace

void registerStage25(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene25_4043",
                      .rooms = {.frames = 6, .flagsFalse = kSquares},
                      .inventory = "inventorycopy26_4143",
                      .held = {{"knifeup"}, {"hatup"}, {"waterup"}, {"phoneup", "objectphone_4156"}, {"keyup"}},
                      .counter = "objectminimonkeycopy26_4159"});

    r.bind("knifepickup_4136", itemPickup("objectknife", 3));
    r.bind("waterpickup_4137", itemPickup("objectwater", 2));
    r.bind("phonepickup_4110", itemPickup("objectphone", 4));  // in the safe, in the storage door

    r.bind("arrowdirection1copy21_4051", arrowTo("train01"));
    r.bind("arrowdirection2copy22_4048", arrowTo("train02"));
    r.bind("arrowdirection3copy13_4091", arrowTo("train03", 3));  // the open carriage door's

    r.bind("curatin01_4053", movableScenery(s, {.sound = "screwwav", .stopFrame = 19}));
    r.bind("suitcasecall2_4092", movableScenery(s, {.sound = "fallin", .stopFrame = 19}));

    // The suitcase falls to frame 15, where its lock shows; the lock's check plays it open.
    rt::Behaviour suitcase = movableScenery(s, {.sound = "fallin", .stopFrame = 15});
    addRun(suitcase, {.stops = {26}, .sounds = {{16, "unlock"}}});
    r.bind("suitcasefall_4095", suitcase);
    r.bind("button2_4099", viewOpener({.view = "puzzle2", .toContainer = 3}));
    r.bind("puzzlecopy2_4183",
           closeupPanel({.returnLabel = "train02",
                         .hitArea = "crossbutton",
                         .check = PanelCheck{.pressLook = false,
                                             .check = {.lock = {.flags = kSquares},
                                                       .opens = {.from = From::Container,
                                                                 .path = "scene1.suitcase",
                                                                 .containerLabel = "train02"}}}}));
    r.bind("square001_4186", lockSquare(wantedFrame(2, "square01")));
    r.bind("square002_4190", lockSquare(wantedFrame(4, "square02")));
    r.bind("square003_4191", lockSquare(wantedFrame(4, "square03")));
    // The last square is right on its last frame and wrong again as it comes back to frame 1.
    r.bind("square004_4192", lockSquare({{5, "square04", true}, {1, "square04", false}}));

    // The carriage door opens the keypad; the keypad's right code plays the door open.
    r.bind("traindoor2_4088", viewOpener({.view = "puzzle", .run = {.stops = {16}, .sounds = {{2, "helidoor"}}}}));
    r.bind("puzzle3copy3_4168",
           keypadPanel({.code = {"squaregood5_4178", "squaregood2copy2_4175", "squaregood3copy2_4176",
                                 "squaregood4copy2_4177", "squaregood5_4178"},
                        .room = "train02",
                        .opens = {.from = From::Container, .path = "scene1.traindoor"}}));

    // Neither man has a refusal of his own: refused, each goes back to waiting for his item.
    r.bind("olddudesittingall_4121",
           wantingCharacter(s, {.take = {.flag = "hatup", .icon = "objecthat"},
                                .backOnRefusal = true,
                                .run = {.stops = {3}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("dudeitall_4075",
           wantingCharacter(s, {.take = {.flag = "phoneup", .icon = "objectphone"},
                                .backOnRefusal = true,
                                .finale = {.frame = 3, .finale = {.pose = 3}, .sound = "splatsoftwav"}}));

    // The power box takes the knife and opens to its water spot; the water breaks it down at frame 40,
    // which opens the storage door beside it.
    r.bind("powerbox_4112",
           itemTarget(s, {.take = {.flag = "knifeup", .icon = "objectknife"},
                          .testSound = kRattleAfterTest,
                          .run = {.stops = {26, 40},
                                  .cues = {{40, {.sibling = "storagedoor", .label = "open"}}},
                                  .sounds = {{13, "fallin"}, {27, "fallin"}, {36, "electricitybreak"}},
                                  .back = {{10, 1}}}}));
    r.bind("doorgcopy10_4104", lockedDoor({.rattleEnd = 10, .opening = {.stops = {24}, .sounds = {{13, "unlock"}}}}));
    r.bind("safedoorall_4108", itemTarget(s, {.take = {.flag = "keyup", .icon = "objectkey"},
                                              .testSound = kRattleAfterTest,
                                              .run = {.stops = {24}, .sounds = {{13, "unlock"}}, .back = {{10, 1}}},
                                              .toContainer = 3}));
}

}  // namespace game
