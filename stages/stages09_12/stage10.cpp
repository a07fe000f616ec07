// Stage 10, the forest and the stone door: the axe fells the tree and then cuts the rope, the rope
// ties the log, twelve bugs feed the eagle, and three stones seated by the door open it.
#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/finale.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(10);

// The tree takes the axe but leaves its icon shown: closing the inventory only deselects it.
rt::Behaviour tree() {
    rt::Behaviour b;
    reachesContainer(b, 2);
    b.frame(1, [](rt::Clip& c) {
        c.stop();
        armPlayOn(c);
    });
    b.frame(2, [](rt::Clip& c) {
        StageReach reach{c, 2};
        if (reach.isTrue("axeup")) {
            reach.closeInventory();
            c.gotoAndPlay("chop");
        }
        c.playSound("branchwav");
    });
    addRun(b, {.stops = {30}, .sounds = {{15, "axewav"}, {19, "fallin"}}, .back = {{8, 1}}});
    return b;
}

// The door counts the stones seated on either place; the third runs it open and ends the stage.
rt::Behaviour stoneDoor() {
    rt::Behaviour b = stepCounter({.waiting = 3});
    addRun(b, {.sounds = {{5, "unlock"}}});
    addFinale(b, kStage, {.frame = 16, .finale = {.pose = 10}});
    return b;
}

}  // namespace

void registerStage10(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene10_2032",
                      .rooms = {.frames = 4, .flagsFalse = {"bugsdone"}},
                      .inventory = "inventorycopy9_2107",
                      .held = {{"axeup"},
                               {"stone1up"},
                               {"stone2up"},
                               {"stone3up"},
                               {"ropeup"},
                               {"bugsup", "objectbugs_2119", Pieces{.doneFlag = "bugsdone", .count = 12}}},
                      .counter = "objectminimonkeycopy9_2122"});

    r.bind("axepickup_2066", pickup(s, {.icon = "objectaxe", .pickedFrame = 7, .sounds = {{2, "fallin"}}}));
    r.bind("stonepickup_2097", pickup(s, {.icon = "objectstone1", .pickedFrame = 7}));
    r.bind("stonepickup2_2096", pickup(s, {.icon = "objectstone2", .pickedFrame = 7}));
    r.bind("stonepickup3_2090", pickup(s, {.toContainer = 3, .icon = "objectstone3", .pickedFrame = 7}));
    r.bind("bugpickup_2098", countedPickup({.counter = "objectbugs"}));

    r.bind("tree_2059", tree());
    r.bind("rope_2067", itemTarget(s, {.take = {.flag = "axeup", .icon = "objectaxe", .iconFirst = false},
                                       .testSound = {.name = "bowstretchshortwav", .afterTest = true},
                                       .success = Gives{.from = "cut", .frame = 24, .icon = "objectrope"},
                                       .run = {.sounds = {{15, "axewav"}}, .back = {{9, 1}}}}));
    r.bind("log_2071",
           itemTarget(s, {.take = {.flag = "ropeup", .icon = "objectrope", .iconFirst = false},
                          .success = PlayFrom{"rope"},
                          .run = {.stops = {15}, .sounds = {{15, "bowstretchshortwav"}}, .back = {{9, 1}}}}));

    // Without all twelve bugs the eagle goes back to waiting, so the bugs can be brought later.
    // With them it plays on from its test frame: its run starts with frame 3 on the next tick.
    r.bind("eagleallscene_2075",
           wantingCharacter(s, {.take = {.flag = "bugsup", .doneFlag = "bugsdone", .icon = "objectbugs"},
                                .success = PlayFrom{2},
                                .backOnRefusal = true,
                                .run = {.stops = {108},
                                        .sounds = {{3, "parachuteopenwav"},
                                                   {22, "parachuteopenwav"},
                                                   {39, "parachuteopenwav"},
                                                   {61, "parachuteopenwav"}}}}));

    const Socket stonePlace{.items = {{.flag = "stone1up", .icon = "objectstone1"},
                                      {.flag = "stone2up", .icon = "objectstone2"},
                                      {.flag = "stone3up", .icon = "objectstone3"}},
                            .counter = "door",
                            .takenFrame = 2,
                            .takenSound = "screwwav"};
    r.bind("stoneplace_2035", socket(s, stonePlace));
    r.bind("stoneplace2_2038", socket(s, stonePlace));
    r.bind("doorcopy2_2040", stoneDoor());

    // The tied log's way on to the eagle's room.
    r.bind("arrowdirection4logcopy_s10",
           navArrow(s, {.target = 4, .toContainer = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
}

}  // namespace game
