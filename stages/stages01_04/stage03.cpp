// Stage 3, the jungle: a dude wants ten bones; the machete cuts a branch and the tall grass, the grass
// gives the plants that the rhino eats, and a bush, a roof piece and a window hide the other bones.
#include "platform/clip.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/driven_clip.h"
#include "stages/common/item_icon.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/stage_entry.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/tool_target.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The stage keeps its flags and its guard on GameRoot; of its clicks only the arrows, the inventory and
// the icons test the guard.
constexpr StageConventions kStage = kFlagsOnGameRoot.roomGuard(Guard::None).stage(3);

// The dude wants the bone counter selected and all ten bones found; his finale also empties the
// machete's icon. He has no refusal clip, so a failed test sends him straight back to waiting.
rt::Behaviour dude() {
    rt::Behaviour b = wantingCharacter(kStage, {.take = {.flag = "boneup",
                                                         .doneFlag = "bonesdone",
                                                         .icon = "objectbone",
                                                         .clearFlag = true},
                                                .backOnRefusal = true,
                                                .finale = {.frame = 3, .finale = {.pose = 3}}});
    b.frame(3, [](rt::Clip& c) { StageReach{c, 2}.emptyIcon("objectmachette"); });
    return b;
}

}  // namespace

void registerStage03(rt::Registry& r) {
    const StageConventions& s = kStage;
    clearOnStageEntry(r, s, {"boneup", "machetteup", "plantsup", "bonesdone"});
    bindOpener(r, s, {.container = "scene3_1128",
                      .rooms = {.frames = 3,
                                .roomSounds = {{1, {"tropicalbirdsfadeoutwav"}}, {2, {"gravel"}}, {3, {"gravel"}}}},
                      .inventory = "inventorycopy2_1198",
                      .held = {{"boneup", "objectbone_1209",
                                Pieces{.doneFlag = "bonesdone", .count = 10, .extraStops = {13}}},
                               {"machetteup", "objectmachette_1202"},
                               {"plantsup", "objectplants_1206"}},
                      .counter = "objectminimonkeycopy_1212",
                      .tailEnd = 13});
    r.bind("arrowdirectionjungle2_s3", navArrow(s, {.target = 2, .guard = Guard::GameRoot}));
    r.bind("arrowdirectionjungle1_s3", navArrow(s, {.target = 1, .guard = Guard::GameRoot}));

    r.bind("machettepickup_1188", pickup(s, {.icon = "objectmachette", .show = ShowIcon::Play}));
    r.bind("movebranch_1130", toolTarget(s, {.flag = "machetteup", .toolIcon = "objectmachette", .failEnd = 14,
                                             .swingFrame = 27, .cutFrame = 40}));
    r.bind("grassbits_1159", toolTarget(s, {.flag = "machetteup", .toolIcon = "objectmachette", .failEnd = 15,
                                            .swingFrame = 24, .cutFrame = 38,
                                            .exchange = Exchange{.soundFrame = 39, .sound = "fallin", .giveFrame = 46,
                                                                 .icon = "objectplants"}}));
    r.bind("rhineallscene_1164", wantingCharacter(s, {.take = {.flag = "plantsup",
                                                               .icon = "objectplants",
                                                               .clearFlag = true},
                                                      .run = {.stops = {3, 175}, .sounds = {{3, "rhinoeat"}}}}));
    r.bind("rhinoallwhat_1174", refusalClip({.endFrame = 13}));
    r.bind("rhinoalleat_1176", reactionClip(21));
    r.bind("bushmove_1189", movableScenery(s, {.sound = "branch", .stopFrame = 15}));
    r.bind("roofbitmove_1135", movableScenery(s, {.sound = "fallin", .stopFrame = 19}));
    r.bind("windowopem_1193", movableScenery(s, {.sound = "opendrawer", .stopFrame = 15}));
    r.bind("bonepickup3_1192", countedPickup({.counter = "objectbone", .toContainer = 2}));
    r.bind("bonepickupcopy_1195", countedPickup({.counter = "objectbone", .toContainer = 3}));
    r.bind("dudesceneall_1139", dude());
}

}  // namespace game
