// Stage 14, the panda's bamboo: the spade digs up the key, the key opens the bamboo door where the panda
// waits; the code pad opens the shed with the saw, and the saw cuts the bamboo stalk, which gives the
// bamboo for the panda.
#include <string>

#include "stages/common/chain_steps.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/inventory.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/two_step_target.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard; the inventory opens by going to its open frame.
constexpr StageConventions kStage{.number = 14, .inventory = {.open = InventoryOpen::Frame2}};

rt::Behaviour nestedPickup(const std::string& icon) {
    return pickup(kStage, {.toContainer = 3, .icon = icon, .flash = Flash::PlayOn, .pickedFrame = 8});
}

}  // namespace

void registerStage14(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene14_2486",
                      .rooms = {.frames = 4, .flagsFalse = {"square1", "square2", "square3", "square4"}},
                      .inventory = "inventorycopy15_2561",
                      .held = {{"keyup"}, {"bambooup", "objectbamboo_2565"}, {"sawup"}, {"spadeup"}},
                      .counter = "objectminimonkeycopy15_2576"});

    r.bind("arrowdirection1copy10_2597",
           navArrow(s, {.target = 2, .stepSound = "GRAVELFOOTSTEPGOODwav", .soundOnShow = true}));

    // The spade digs the dig spot up; without it a click does nothing. The dug hole holds the key.
    r.bind("spadepickup_2551", pickup(s, {.icon = "objectspade", .flash = Flash::PlayOn, .pickedFrame = 8}));
    r.bind("hole_2547", twoStepTarget(s, {.steps = {{.flag = "spadeup", .icon = "objectspade"}},
                                          .run = {.stops = {19},
                                                  .sounds = {{3, "GRAVELFOOTSTEPGOODwav"}, {6, "fallin"}}}}));
    r.bind("bamboodoorall_2512", itemTarget(s, itemDoor({.flag = "keyup", .icon = "objectkey", .openFrame = 27})));

    // The shed door opens the code pad, whose enter key opens it.
    r.bind("sheddoor_2489", viewOpener({.view = "puzzle", .run = {.stops = {23}, .sounds = {{14, "unlock"}}}}));
    r.bind("puzzle14_s14", closeupPanel({.returnFrame = 3}));
    r.bind("buttonallstars01copy3_2589", cyclingPiece(s, codeDial(6, 3, "square1")));
    r.bind("buttonallstars02copy_2593", cyclingPiece(s, codeDial(6, 5, "square2")));
    r.bind("buttonallstars03copy_2594", cyclingPiece(s, codeDial(6, 6, "square3")));
    r.bind("buttonallstars04copy_2595", cyclingPiece(s, codeDial(6, 2, "square4")));
    r.bind("buttonallspacebarcopy5_2591",
           checkButton(s, enterKey({"square1", "square2", "square3", "square4"}, "sheddoor", 3)));
    r.bind("sawpickup_2510", nestedPickup("objectsaw"));
    r.bind("tinymonkeyallscene_2copy18_2493", tinyMonkey(s, {.voice = "mm03", .toContainer = 3}));

    // The stalk shakes without the saw; with it, it is cut, uses the saw up on frame 14 and gives the bamboo.
    r.bind("bambooani_2536", itemTarget(s, {.take = {.flag = "sawup", .icon = "objectsaw"},
                                            .testSound = {.name = "branchwav", .afterTest = true},
                                            .success = Gives{.from = "cut", .frame = 43, .icon = "objectbamboo"},
                                            .takeFrame = 14,
                                            .run = {.sounds = {{14, "sawing"}, {32, "fallin"}}, .back = {{9, 1}}}}));

    // The panda takes the bamboo; without it his refusal, which the stage adds, brings him back to waiting.
    r.bind("pandaallscene_2529", wantingCharacter(s, {.take = {.flag = "bambooup", .icon = "objectbamboo"},
                                                      .success = PlayOn{},
                                                      .finale = {.frame = 3,
                                                                 .finale = {.pose = 14},
                                                                 .sound = "splatsoftwav"},
                                                      .toContainer = 3}));
    r.bind("pandaallstandshow_s14", refusalClip({.endFrame = 20}));
}

}  // namespace game
