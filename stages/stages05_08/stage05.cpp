// Stage 5, the nursery: a dial lock opens the box, and each item opens the place of the next
// until the toddler gets the teddy.
#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/chain_steps.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_icon.h"
#include "stages/common/container_inventory.h"
#include "stages/common/container_scene.h"
#include "stages/common/container_target.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/multicode_lock.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// A dial of the box's lock: ten positions, its flag true on the wanted one only.
rt::Behaviour dial(int wanted, const std::string& flag) {
    return cyclingPiece({.positions = 10,
                         .marks = {{wanted, flag, true}, {wanted + 1, flag, false}},
                         .wrap = 11,
                         .sound = "screwwav",
                         .press = "butt"});
}

// The ball falls by itself whenever it comes back to frame 1 with no key selected, and a click on
// the fallen ball rolls it back. It takes no key: the door is the only key target.
rt::Behaviour ball() {
    rt::Behaviour b = movableScenery({.sound = "fallin", .stopFrame = 14});
    b.frame(1, [](rt::Clip& c) {
        if (c.up(2).isFalse("keyup")) c.play();
    });
    b.frame(14, [](rt::Clip& c) {
        armPlayOn(c);
    });
    return b;
}

}  // namespace

void registerStage05(rt::Registry& r) {
    r.bind("scene05_1421", containerScene({.frames = 4,
                                           .guard = true,
                                           .flagsFalse = {"square1", "square2", "square3", "teddyup"},
                                           .roomSounds = {{3, "scaryfadeout"}}}));
    r.bind("arrowdirection2_1495", navArrow({.target = 3, .guard = Guard::None, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    r.bind("inventorycopy4_1498",
           containerInventory({.heldFlags = {"keyup", "nailfileup", "coathangerup", "teddyup"}, .guardClose = true}));
    r.bind("objectnailfile_1502", containerIcon({.flag = "nailfileup"}));
    r.bind("objectkey_1507", containerIcon({.flag = "keyup"}));
    r.bind("objectcoathanger_1508", containerIcon({.flag = "coathangerup"}));
    r.bind("objectteddy_1510", containerIcon({.flag = "teddyup"}));
    r.bind("objectminimonkeycopy3_1511", monkeyCounter({.sound = "yey1", .saveMethod = "monkeyfoundsave5",
                                                        .tailFrame = 17, .tailEnd = 14}));
    r.bind("tinymonkeyallwavecopy7_1443", waveStep(51));
    r.bind("tinymonkeyallscene2_1472", tinyMonkey({.voice = "mm12", .guard = Guard::None}));

    // The close-up view of the box's dial lock.
    r.bind("puzzleall_1519", closeupPanel({.returnFrame = 3}));
    r.bind("buttonallstars_1524", dial(8, "square1"));
    r.bind("buttonallstars2_1526", dial(7, "square2"));
    r.bind("buttonallstars3_1527", dial(5, "square3"));
    r.bind("buttonallspacebar_1528",
           codeCheck({.clickSound = "screwwav",
                        .press = "butt",
                        .flags = {"square1", "square2", "square3"},
                        .opens = {.from = From::Container, .path = "scene1.box", .containerFrame = 3},
                        .run = {.back = {{11, 1}}}}));
    r.bind("box_1477", viewOpener({.view = "puzzle", .run = {.stops = {18}, .sounds = {{2, "unlock"}}}}));

    // The chain of places, each opened by the item found in the one before.
    r.bind("cabinetall_1459", containerTarget({.flag = "nailfileup",
                                               .icon = "objectnailfile",
                                               .testSound = "rattlewav",
                                               .successLabel = "unlock",
                                               .run = {.stops = {31}, .sounds = {{15, "unlock"}}, .back = {{9, 1}}}}));
    r.bind("doorall_1424", containerTarget({.flag = "keyup",
                                            .icon = "objectkey",
                                            .testSound = "rattlewav",
                                            .clearFlag = true,
                                            .successLabel = "unlock",
                                            .run = {.stops = {26}, .sounds = {{15, "unlock"}}, .back = {{9, 1}}}}));
    r.bind("bad_1447", containerTarget({.flag = "coathangerup",
                                        .icon = "objectcoathanger",
                                        .testAt = TestAt::Frame1,
                                        .successLabel = "get",
                                        .run = {.stops = {42}, .sounds = {{2, "rattle"}}, .back = {{8, 1}}}}));
    r.bind("ballg_1465", ball());
    r.bind("kttlemove_1468", movableScenery({.sound = "screwwav", .stopFrame = 14}));

    r.bind("Nailfile_1479", pickup({.toContainer = 3,
                                    .icon = "objectnailfile",
                                    .flash = Flash::PlayOn,
                                    .pickedFrame = 9}));
    r.bind("keypickup_1462", pickup({.toContainer = 3, .icon = "objectkey", .flash = Flash::PlayOn, .pickedFrame = 9}));
    r.bind("coatpiikcup_1428", pickup({.toContainer = 3,
                                       .icon = "objectcoathanger",
                                       .flash = Flash::PlayOn,
                                       .pickedFrame = 6}));
    r.bind("tedyypickup_1450",
           pickup({.toContainer = 3,
                   .icon = "objectteddy",
                   .flash = Flash::PlayOn,
                   .pickedFrame = 11,
                   .sounds = {{2, "fallin"}}}));

    r.bind("toddler_1480", wantingCharacter({.flag = "teddyup",
                                             .on = FlagsOn::Container,
                                             .icon = "objectteddy",
                                             .clearFlag = true,
                                             .successPlays = true,
                                             .backOnRefusal = true,
                                             .finale = {.frame = 27, .finale = {.pose = 5, .save = "save5"}},
                                             .guard = Guard::None}));
}

}  // namespace game
