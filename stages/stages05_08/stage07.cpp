// Stage 7, the witch's forest: leaves for the tree dude, the fork in the cauldron, the wind vane
// in the socket with the symbol squares opening the tree door; the ring view opens the witch door.
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/fitted_lever.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/locked_door.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_opener.h"
#include "stages/common/step_control.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags and its guard, which only the inventory's close and the icons test.
constexpr StageConventions kStage = kFlagsOnGuardedContainer.stage(7);

// A symbol square: eight resting frames, its flag true on its right one; a click plays its press look.
rt::Behaviour squareWith(int right, const std::string& flag) {
    return cyclingPiece(kStage, {.positions = 8, .marks = wantedFrame(right, flag), .press = "buttg"});
}

// A ring of the witch door's view, turned only by its star.
rt::Behaviour ring(int right, const std::string& flag) {
    return cyclingPiece(kStage, {.positions = 8, .marks = wantedFrame(right, flag), .clickable = false});
}

}  // namespace

void registerStage07(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene07_1647",
                      .rooms = {.frames = 5,
                                .flagsFalse = {"circle01", "circle02", "circle03", "square01", "square02", "square03",
                                               "square04", "leavesup"}},
                      .inventory = "inventorycopy6_1735",
                      .held = {{"leavesup", "objectleaves_1748", Pieces{.doneFlag = "leavesdone", .count = 15}},
                               {"windwaneup", "objectwindwane_1743"},
                               {"broomup", "objectbroom_1744"},
                               {"smallforkup", "objectsmallfork_1739"}},
                      .counter = "objectminimonkeycopy5_1749"});

    r.bind("lefpickup2__1706", countedPickup({.counter = "objectleaves"}));
    r.bind("treedudeall_1686", wantingCharacter(s, {.take = {.flag = "leavesup",
                                                             .doneFlag = "leavesdone",
                                                             .icon = "objectleaves"},
                                                    .success = PlayFrom{3},
                                                    .backOnRefusal = true,
                                                    .run = {.stops = {35}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("smallforkpixkup_1695", pickup(s, {.toContainer = 3, .icon = "objectsmallfork", .flash = Flash::PlayOn,
                                              .pickedFrame = 7}));
    r.bind("cauldronall_1709", itemTarget(s, {.take = {.flag = "smallforkup",
                                                       .icon = "objectsmallfork",
                                                       .iconFirst = false},
                                              .success = Gives{.from = "forkin", .frame = 36, .icon = "objectwindwane"},
                                              .run = {.sounds = {{16, "fallin"}}, .back = {{12, 1}}}}));

    // The symbol squares and the socket that reads them; its one hit area both fits and pulls.
    r.bind("symbolsquare1_1703", squareWith(6, "square01"));
    r.bind("symbolsquare2_1701", squareWith(3, "square02"));
    r.bind("symbolsquare3_1708", squareWith(8, "square03"));
    r.bind("symbolsquare4_1707", squareWith(2, "square04"));
    r.bind("leverplacecopy_1682",
           fittedLever(
               s, {.fit = {.take = {.flag = "windwaneup", .icon = "objectwindwane"},
                           .label = "on",
                           .testSound = {.name = kRattle}},
                   .pull = {.hitArea = "playnowbutton", .frames = {19}, .back = 27},
                   .check = {.frame = 19,
                             .lock = {.flags = {"square01", "square02", "square03", "square04"}},
                             .opens = {.path = "treedoor", .label = "unlock"}},
                   .run = {.sounds = {{14, "LEVERfadeoutwav"}}, .back = {{10, 1}}}}));
    r.bind("treedoor_1678", lockedDoor({.opening = {.stops = {39}, .sounds = {{20, "unlock"}}}}));
    r.bind("broompickup_1680", pickup(s, {.toContainer = 3, .icon = "objectbroom", .flash = Flash::PlayOn,
                                          .pickedFrame = 7}));

    // The witch door's close-up view: three rings turned by their stars, and the submit button.
    r.bind("witchdoor_1725", viewOpener({.view = "witchpuzzle", .run = {.stops = {21}, .sounds = {{13, "unlock"}}}}));
    r.bind("puzzleall_1757", closeupPanel({.returnFrame = 3}));
    r.bind("circle1_1769", ring(4, "circle01"));
    r.bind("circle2_1771", ring(7, "circle02"));
    r.bind("circle3_1773", ring(5, "circle03"));
    r.bind("buttonallstarsa_1762", stepControl({.sibling = "circle1"}));
    r.bind("buttonallstarsb_1766", stepControl({.sibling = "circle2"}));
    r.bind("buttonallstarsc_1767", stepControl({.sibling = "circle3"}));
    r.bind("buttonallspacebar_1764",
           checkButton(s, {.press = "playnowbutton",
                           .check = {.lock = {.flags = {"circle01", "circle02", "circle03"}},
                                     .opens = {.from = From::Container, .path = "scene1.witchdoor", .label = "unlock",
                                               .containerFrame = 3},
                                     .sound = "screwwav",
                                     .soundAfterTest = true},
                           .run = {.back = {{11, 1}}}}));

    r.bind(
        "witchallscene_1711",
        wantingCharacter(s, {.take = {.flag = "broomup", .icon = "objectbroom"},
                             .finale = {.frame = 3, .finale = {.pose = 7}, .sound = "splatsoftwav"}}));
    r.bind("witchallstandshow_1720", refusalClip({.endFrame = 18}));
}

}  // namespace game
