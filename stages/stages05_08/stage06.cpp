// Stage 6, the castle: four tiles carry two codes, one for the lever socket and one for the castle
// gate; twelve apples for the pony give the board that opens the way to the princess.

#include "stages/common/container_icon.h"
#include "stages/common/container_inventory.h"
#include "stages/common/container_scene.h"
#include "stages/common/container_socket.h"
#include "stages/common/container_target.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/multicode_lock.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// A tile: five resting frames; each frame named sets its code's flag, the next one clears it.
rt::Behaviour tile(std::vector<FlagMark> marks) {
    return cyclingPiece({.positions = 5, .marks = std::move(marks), .sound = "screwwav", .toContainer = 3});
}

}  // namespace

void registerStage06(rt::Registry& r) {
    r.bind("scene06_1534",
           containerScene({.frames = 4,
                           .guard = true,
                           .flagsFalse = {"square01", "square02", "square03", "square04", "bsquare01", "bsquare02",
                                          "bsquare03", "bsquare04", "applesdone"}}));
    r.bind("inventorycopy5_1621",
           containerInventory({.heldFlags = {"keyup", "boardup", "appleup", "crownup", "leverup"}, .guardClose = true}));
    r.bind("objectlever_1632", containerIcon({.flag = "leverup"}));
    r.bind("objectboard_1625", containerIcon({.flag = "boardup"}));
    r.bind("objectcrown_1631", containerIcon({.flag = "crownup"}));
    r.bind("objectapples_1634", containerIcon({.flag = "appleup", .frames = 14, .pieces = 12, .doneFlag = "applesdone"}));
    r.bind("objectminimonkeycopy4_1635", monkeyCounter({.sound = "yey1", .saveMethod = "monkeyfoundsave6",
                                                        .tailFrame = 17, .tailEnd = 14}));
    r.bind("arrowdirection1_1644", navArrow({.target = 2, .guard = Guard::None, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    r.bind("arrowdirection3_1582",
           navArrow({.target = 4, .guard = Guard::None, .toContainer = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));

    r.bind("bushall_1537", movableScenery({.sound = "branchwav", .stopFrame = 15, .guard = Guard::None}));
    r.bind("hilldoorall_1558", containerTarget({.flag = "keyup",
                                                .icon = "objectkey",
                                                .testSound = "rattlewav",
                                                .clearFlag = true,
                                                .successLabel = "unlock",
                                                .run = {.stops = {36}, .sounds = {{22, "unlock"}}, .back = {{12, 1}}}}));
    r.bind("applepickup_1562", countedPickup({.counter = "objectapples"}));
    r.bind("ponyallscene_1564", wantingCharacter({.flag = "appleup",
                                                  .doneFlag = "applesdone",
                                                  .on = FlagsOn::Container,
                                                  .icon = "objectapples",
                                                  .successPlays = true,
                                                  .backOnRefusal = true,
                                                  .run = {.stops = {110}, .sounds = {{3, "splatsoftwav"}}},
                                                  .guard = Guard::None}));
    r.bind("arrowtocastle_1581", containerTarget({.flag = "boardup",
                                                  .icon = "objectboard",
                                                  .testAt = TestAt::Click,
                                                  .successFrame = 2,
                                                  .run = {.stops = {2}, .sounds = {{2, "splat"}}}}));

    // The tiles and the two checks that read them.
    r.bind("square_1586", tile({{2, "square01", true}, {3, "square01", false}, {4, "bsquare01", true}, {5, "bsquare01", false}}));
    r.bind("square2_1588", tile({{3, "bsquare02", true}, {4, "bsquare02", false}, {5, "square02", true}, {6, "square02", false}}));
    r.bind("square3_1589", tile({{3, "square03", true}, {4, "square03", false}, {5, "bsquare03", true}, {6, "bsquare03", false}}));
    r.bind("square4_1590", tile({{2, "bsquare04", true}, {3, "bsquare04", false}, {4, "square04", true}, {5, "square04", false}}));
    r.bind("leverplace_1599", fittedSocket({.flag = "leverup",
                                            .icon = "objectlever",
                                            .iconFirst = false,
                                            .fitSound = "rattle",
                                            .fittedLabel = "on",
                                            .lateTest = 8,
                                            .fittedFrame = 11,
                                            .pullFrames = {16},
                                            .pullSoundFrame = 12,
                                            .testFrame = 16,
                                            .flags = {"square01", "square02", "square03", "square04"},
                                            .opens = {.path = "floordoor44"},
                                            .pullBack = 20}));
    r.bind("floordoor_1604", drivenClip({.sounds = {{2, "unlock"}}, .stopFrame = 18}));
    r.bind("castleopen_1614", drivenClip({.sounds = {{2, "screwwav"}}, .stopFrame = 10}));
    r.bind("leverplay_1615", codeCheck({.testFrame = 5,
                                        .armFrames = {5},
                                        .flags = {"bsquare01", "bsquare02", "bsquare03", "bsquare04"},
                                        .run = {.sounds = {{2, "LEVERfadeoutwav"}}},
                                        .toContainer = 3}));

    r.bind("leverpickup_1560", pickup({.toContainer = 3, .icon = "objectlever", .pickedFrame = 7}));
    r.bind("crownpicku_1606", pickup({.toContainer = 3, .icon = "objectcrown", .pickedFrame = 7}));
    r.bind("boardpickup_1578", pickup({.toContainer = 3, .icon = "objectboard"}));

    r.bind("princesall_1591",
           wantingCharacter({.flag = "crownup",
                             .on = FlagsOn::Container,
                             .icon = "objectcrown",
                             .iconFirst = false,
                             .backOnRefusal = true,
                             .finale = {.frame = 3, .finale = {.pose = 14, .save = "save6"}, .sound = "splatsoftwav"},
                             .guard = Guard::None}));
}

}  // namespace game
