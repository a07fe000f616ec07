// Stage 15, the witch at the stake: the code pad opens the castle door; the staff under the snow is lit at
// the campfire, the lit torch lights the two braziers, which open the iron door to the dagger, and the
// dagger cuts the witch free.
#include <string>

#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/inventory.h"
#include "stages/common/item_target.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard; the inventory opens by going to its open frame.
constexpr StageConventions kStage{.number = 15, .inventory = {.open = InventoryOpen::Frame2}};

// The iron door counts the braziers: each lit one plays it a frame on, and the second runs it open,
// using the lit torch up.
rt::Behaviour ironDoor() {
    rt::Behaviour b = stepCounter({.waiting = 2});
    reachesContainer(b, 2);
    b.frame(3, [](rt::Clip& c) { StageReach{c, 2}.take("objecttorchlit"); });
    addRun(b, {.stops = {11}, .sounds = {{3, "unlock"}}});
    return b;
}

// The rope-cut run shown while the witch waits on frame 3; at its end she plays on.
rt::Behaviour ropeCut() {
    rt::Behaviour b = reactionClip(24);
    addRun(b, {.sounds = {{2, "ropesnap"}, {12, "fallin"}}});
    return b;
}

}  // namespace

void registerStage15(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene15_2600",
                      .rooms = {.frames = 4,
                                .flagsFalse = {"square1", "square2", "square3"},
                                .roomSounds = {{4, {"nightowlfadeout"}}}},
                      .inventory = "inventorycopy14_2662",
                      .held = {{"torchup"}, {"torchlitup", "objecttorchlit_2666"}, {"daggerup", "objectdagger_2671"}},
                      .counter = "objectminimonkeycopy14_2678"});

    r.bind("arrowdirection2copy10_2661",
           navArrow(s, {.target = 4, .stepSound = "GRAVELFOOTSTEPGOODwav", .soundOnShow = true}));
    r.bind("tinymonkeyallscene2copy10_2633", tinyMonkey(s, {.voice = "mm04"}));

    // The castle door opens the code pad, whose enter key opens it; the pad closes back to its room.
    r.bind("castledoor_2603", viewOpener({.view = "puzzle", .run = {.stops = {21}, .sounds = {{14, "unlock"}}}}));
    r.bind("puzzle15_s15", closeupPanel({.returnFrame = 2}));
    r.bind("buttonallstars01copy2_2691", cyclingPiece(s, codeDial(7, 4, "square1")));
    r.bind("buttonallstars02b_2695", cyclingPiece(s, codeDial(7, 5, "square2")));
    r.bind("buttonallstars03b_2696", cyclingPiece(s, codeDial(8, 7, "square3")));
    r.bind("buttonallspacebarcopy4_2693",
           checkButton(s, enterKey({"square1", "square2", "square3"}, "castledoor", 2)));

    // The staff under the snow; the campfire turns it into the lit torch.
    r.bind("snowmove_2611", movableScenery(s, {.sound = "fallin", .stopFrame = 10}));
    r.bind("staffpickup_2652", pickup(s, {.icon = "objecttorch", .flash = Flash::PlayOn, .pickedFrame = 6}));
    r.bind("fire_2636", itemTarget(s, {.take = {.flag = "torchup", .icon = "objecttorch"},
                                       .testSound = {.name = "firefadeout", .afterTest = true},
                                       .success = Gives{.from = "light", .frame = 33, .icon = "objecttorchlit"},
                                       .run = {.back = {{7, 1}}}}));

    // Each brazier takes the lit torch's flame, leaving the torch in the inventory, and counts on the
    // iron door once; lit, it has no hit area, so it counts once only.
    r.bind("firething_2654", socket(s, {.items = {{.flag = "torchlitup", .icon = "objecttorchlit"}},
                                        .keepsItems = true,
                                        .counter = "door",
                                        .takenFrame = 2,
                                        .takenSound = "firefadeout"}));
    r.bind("doorcopy6_2655", ironDoor());
    r.bind("daggerpickup_2657",
           pickup(s, {.toContainer = 3, .icon = "objectdagger", .flash = Flash::PlayOn, .pickedFrame = 6}));

    // The witch takes the dagger; without it she goes back to waiting, so it can be brought later.
    r.bind("witchonstake_2641", wantingCharacter(s, {.take = {.flag = "daggerup", .icon = "objectdagger"},
                                                     .success = PlayOn{},
                                                     .backOnRefusal = true,
                                                     .run = {.stops = {3}, .sounds = {{5, "witchlaugh"}}},
                                                     .finale = {.frame = 99, .finale = {.pose = 15}}}));
    r.bind("witchonsteakcut_2649", ropeCut());
}

}  // namespace game
