// Stage 10, the forest and the stone door: the axe fells the tree and then cuts the rope, the rope
// ties the log, twelve bugs feed the eagle, and three stones seated by the door open it.
#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/container_icon.h"
#include "stages/common/container_inventory.h"
#include "stages/common/container_run.h"
#include "stages/common/container_scene.h"
#include "stages/common/container_target.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/socket.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

void registerStage10(rt::Registry& r) {
    r.bind("scene10_2032", containerScene({.frames = 4, .flagsFalse = {"bugsdone"}}));
    r.bind("inventorycopy9_2107",
           containerInventory({.heldFlags = {"axeup", "stone1up", "stone2up", "stone3up", "ropeup", "bugsup"}}));
    r.bind("objectbugs_2119", containerIcon({.flag = "bugsup",
                                             .guard = IconGuard::None,
                                             .frames = 13,
                                             .pieces = 12,
                                             .doneFlag = "bugsdone"}));
    r.bind("objectminimonkeycopy9_2122", monkeyCounter({.sound = "yey1", .saveMethod = "monkeyfoundsave10",
                                                        .tailFrame = 17, .tailEnd = 14}));

    r.bind("axepickup_2066", pickup({.icon = "objectaxe", .pickedFrame = 7, .sounds = {{2, "fallin"}}}));
    r.bind("stonepickup_2097", pickup({.icon = "objectstone1", .pickedFrame = 7}));
    r.bind("stonepickup2_2096", pickup({.icon = "objectstone2", .pickedFrame = 7}));
    r.bind("stonepickup3_2090",
           pickup({.toContainer = 3, .icon = "objectstone3", .pickedFrame = 7}));
    r.bind("bugpickup_2098", countedPickup({.counter = "objectbugs"}));

    // The tree takes the axe but leaves its icon shown: closing the inventory only deselects it.
    rt::Behaviour tree;
    tree.frame(1, [](rt::Clip& c) {
        c.stop();
        armPlayOn(c);
    });
    tree.frame(2, [](rt::Clip& c) {
        if (c.up(2).isTrue("axeup")) {
            c.up(2).at("inventoryg").gotoAndStop(1);
            c.gotoAndPlay("chop");
        }
        c.playSound("branchwav");
    });
    addRun(tree, {.stops = {30}, .sounds = {{15, "axewav"}, {19, "fallin"}}, .back = {{8, 1}}});
    r.bind("tree_2059", tree);

    r.bind("rope_2067", containerTarget({.flag = "axeup",
                                         .icon = "objectaxe",
                                         .testSound = "bowstretchshortwav",
                                         .soundAfterTest = true,
                                         .iconFirst = false,
                                         .successLabel = "cut",
                                         .give = {.frame = 24, .icon = "objectrope"},
                                         .run = {.sounds = {{15, "axewav"}}, .back = {{9, 1}}}}));
    r.bind("log_2071", containerTarget({.flag = "ropeup",
                                        .icon = "objectrope",
                                        .iconFirst = false,
                                        .successLabel = "rope",
                                        .run = {.stops = {15}, .sounds = {{15, "bowstretchshortwav"}}, .back = {{9, 1}}}}));

    // Without all twelve bugs the eagle goes back to waiting, so the bugs can be brought later.
    // With them it plays on from its test frame: its run starts with frame 3 on the next tick.
    r.bind("eagleallscene_2075",
           wantingCharacter({.flag = "bugsup",
                             .doneFlag = "bugsdone",
                             .on = FlagsOn::Container,
                             .icon = "objectbugs",
                             .successFrame = 2,
                             .successPlays = true,
                             .backOnRefusal = true,
                             .run = {.stops = {108},
                                     .sounds = {{3, "parachuteopenwav"},
                                                {22, "parachuteopenwav"},
                                                {39, "parachuteopenwav"},
                                                {61, "parachuteopenwav"}}},
                             .guard = Guard::None}));

    const Socket stonePlace{.items = {{.flag = "stone1up", .icon = "objectstone1"},
                                      {.flag = "stone2up", .icon = "objectstone2"},
                                      {.flag = "stone3up", .icon = "objectstone3"}},
                            .counter = "door",
                            .takenFrame = 2,
                            .takenSound = "screwwav"};
    r.bind("stoneplace_2035", socket(stonePlace));
    r.bind("stoneplace2_2038", socket(stonePlace));

    rt::Behaviour door = stepCounter({.waiting = 3});
    addRun(door, {.sounds = {{5, "unlock"}}});
    addFinale(door, {.frame = 16, .finale = {.pose = 10, .save = "save10"}});
    r.bind("doorcopy2_2040", door);

    r.bind("arrowdirection2b_2132",
           navArrow({.target = 3, .guard = Guard::None, .stepSound = "GRAVELFOOTSTEPGOODwav", .soundOnShow = true}));
    r.bind("arrowdirection2copy5_2063",
           navArrow({.target = 3, .guard = Guard::None, .toContainer = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    // The tied log's way on to the eagle's room.
    r.bind("arrowdirection4logcopy_s10",
           navArrow({.target = 4, .guard = Guard::None, .toContainer = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));

    r.bind("tinymonkeyallscene_2copy12_2042", tinyMonkey({.voice = "mm12", .guard = Guard::None, .toContainer = 3}));
}

}  // namespace game
