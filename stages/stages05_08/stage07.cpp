// Stage 7, the witch's forest: leaves for the tree dude, the fork in the cauldron, the wind vane
// in the socket with the symbol squares opening the tree door; the ring view opens the witch door.

#include "stages/common/closeup_view.h"
#include "stages/common/container_icon.h"
#include "stages/common/container_inventory.h"
#include "stages/common/container_scene.h"
#include "stages/common/container_socket.h"
#include "stages/common/container_target.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/locked_door.h"
#include "stages/common/multicode_lock.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/step_control.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// A symbol square: eight resting frames, its flag true on its right one; a click plays its press look.
rt::Behaviour squareWith(int right, const std::string& flag) {
    return cyclingPiece({.positions = 8, .marks = {{right, flag, true}, {right + 1, flag, false}}, .press = "buttg"});
}

rt::Behaviour ring(int right, const std::string& flag) {
    return cyclingPiece({.positions = 8, .marks = {{right, flag, true}, {right + 1, flag, false}}, .clickable = false});
}

}  // namespace

void registerStage07(rt::Registry& r) {
    r.bind("scene07_1647", containerScene({.frames = 5,
                                           .guard = true,
                                           .flagsFalse = {"circle01", "circle02", "circle03", "square01", "square02",
                                                          "square03", "square04", "leavesup"}}));
    r.bind("inventorycopy6_1735",
           containerInventory({.heldFlags = {"leavesup", "windwaneup", "broomup", "smallforkup"}, .guardClose = true}));
    r.bind("objectsmallfork_1739", containerIcon({.flag = "smallforkup"}));
    r.bind("objectwindwane_1743", containerIcon({.flag = "windwaneup"}));
    r.bind("objectbroom_1744", containerIcon({.flag = "broomup"}));
    r.bind("objectleaves_1748", containerIcon({.flag = "leavesup", .frames = 16, .pieces = 15, .doneFlag = "leavesdone"}));
    r.bind("objectminimonkeycopy5_1749", monkeyCounter({.sound = "yey1", .saveMethod = "monkeyfoundsave7",
                                                        .tailFrame = 17, .tailEnd = 14}));
    r.bind("tinymonkeyallscene3copy2_1732", tinyMonkey({.voice = "mm02", .guard = Guard::None}));

    r.bind("lefpickup2__1706", countedPickup({.counter = "objectleaves"}));
    r.bind("treedudeall_1686", wantingCharacter({.flag = "leavesup",
                                                 .doneFlag = "leavesdone",
                                                 .on = FlagsOn::Container,
                                                 .icon = "objectleaves",
                                                 .successPlays = true,
                                                 .backOnRefusal = true,
                                                 .run = {.stops = {35}, .sounds = {{3, "splatsoftwav"}}},
                                                 .guard = Guard::None}));
    r.bind("smallforkpixkup_1695", pickup({.toContainer = 3,
                                           .icon = "objectsmallfork",
                                           .flash = Flash::PlayOn,
                                           .pickedFrame = 7}));
    r.bind("cauldronall_1709", containerTarget({.flag = "smallforkup",
                                                .icon = "objectsmallfork",
                                                .iconFirst = false,
                                                .successLabel = "forkin",
                                                .give = {.frame = 36, .icon = "objectwindwane"},
                                                .run = {.sounds = {{16, "fallin"}}, .back = {{12, 1}}}}));

    // The symbol squares and the socket that reads them.
    r.bind("symbolsquare1_1703", squareWith(6, "square01"));
    r.bind("symbolsquare2_1701", squareWith(3, "square02"));
    r.bind("symbolsquare3_1708", squareWith(8, "square03"));
    r.bind("symbolsquare4_1707", squareWith(2, "square04"));
    r.bind("buttg_1702", pressAnimation("screw"));
    r.bind("leverplacecopy_1682", fittedSocket({.flag = "windwaneup",
                                                .icon = "objectwindwane",
                                                .fitSound = "rattlewav",
                                                .fittedLabel = "on",
                                                .fittedFrame = 11,
                                                .pullFrames = {19},
                                                .pullSoundFrame = 14,
                                                .testFrame = 19,
                                                .flags = {"square01", "square02", "square03", "square04"},
                                                .opens = {.path = "treedoor", .label = "unlock"},
                                                .pullBack = 27,
                                                .run = {.back = {{10, 1}}}}));
    r.bind("treedoor_1678", lockedDoor({.opening = {.stops = {39}, .sounds = {{20, "unlock"}}}}));
    r.bind("broompickup_1680", pickup({.toContainer = 3,
                                       .icon = "objectbroom",
                                       .flash = Flash::PlayOn,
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
           codeCheck({.press = "playnowbutton",
                      .flags = {"circle01", "circle02", "circle03"},
                      .opens = {.from = From::Container, .path = "scene1.witchdoor", .label = "unlock", .containerFrame = 3},
                      .testSound = "screwwav",
                      .run = {.back = {{11, 1}}}}));

    r.bind("witchallscene_1711",
           wantingCharacter({.flag = "broomup",
                             .on = FlagsOn::Container,
                             .icon = "objectbroom",
                             .finale = {.frame = 3, .finale = {.pose = 7, .save = "save7"}, .sound = "splatsoftwav"},
                             .guard = Guard::None}));
    r.bind("witchallstandshow_1720", refusalClip({.endFrame = 18}));
}

}  // namespace game
