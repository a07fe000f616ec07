// Stage 4, the cave people: a palm's coconut is cracked on a rock by a caveman who strikes by himself,
// the broken coconut baits a leaf-covered hole whose trap yields the egg and its tab, and the tab
// with eight small buttons opens the cave door that hides the big bone the goal clip wants.
#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/finale.h"
#include "stages/common/item_icon.h"
#include "stages/common/machine_chain.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/pull_lever.h"
#include "stages/common/stage_entry.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/two_step_target.h"

namespace game {

namespace {

// The stage keeps its flags and its guard on GameRoot; of its clicks only the inventory, the icons and
// two tiny monkeys test the guard.
constexpr StageConventions kStage = kFlagsOnGameRoot.roomGuard(Guard::None).stage(4);

// The goal clip takes two clicks, then a third on its second hit area runs the test frame. A failed
// test ends on frame 5, which sends it back to waiting, so the three clicks can start again.
rt::Behaviour goalClip() {
    rt::Behaviour b;
    reachesContainer(b, 2);
    return b.frame(1, restUntilTapped)
        .frame(2, restUntilTapped)
        .frame(3,
               [](rt::Clip& c) {
                   c.stop();
                   armPlayOn(c, "playnowbutton2", "playNow2");
               })
        .frame(4,
               [](rt::Clip& c) {
                   StageReach reach{c, 2, kStage.flags};
                   if (!reach.isTrue("bigboneup")) return;
                   c.stop();
                   reach.take("objectbone");
                   runFinale(reach.root(), kStage.number, {.pose = 4});
               })
        .frame(5, [](rt::Clip& c) { c.gotoAndStop(1); });
}

// Buttons 1, 4, 6 and 7 want their frame 2 of three; buttons 2, 3, 5 and 8 their frame 3 of four, the
// fourth running on into frame 1.
rt::Behaviour smallButton(const char* flag, bool fourFrames) {
    return cyclingPiece(kStage, {.positions = 3, .marks = wantedFrame(fourFrames ? 3 : 2, flag), .sound = "screw"});
}

// The caveman stays on his frame 1, where his hitting loop runs, until the crack sends him to "done1".
rt::Behaviour caveman() {
    return rt::Behaviour{}.frame(1, [](rt::Clip& c) { c.stop(); }).at("done1", [](rt::Clip& c) { c.stop(); });
}

}  // namespace

void registerStage04(rt::Registry& r) {
    const StageConventions& s = kStage;
    clearOnStageEntry(r, s, {"bigboneup", "cocoplaced", "tabup", "coconutup", "circle01", "circle02", "circle03",
                             "circle04", "circle05", "circle06", "circle07", "circle08"});
    bindOpener(r, s, {.container = "scene4_1231",
                      .rooms = {.frames = 4,
                                .roomSounds = {{1, {"tropicalbirdsfadeoutwav"}},
                                               {2, {"gravel"}},
                                               {3, {"gravel"}},
                                               {4, {"gravel"}}}},
                      .inventory = "inventorycopy3_1383",
                      .held = {{"leavesup", "objectleaves_1398"}, {"coconutup", "objectcoconut_1387"},
                               {"brokencoconutup", "objectbrokencoconut_1391"}, {"tabup", "objecttab_1393"},
                               {"bigboneup", "objectbone_1395"}},
                      .counter = "objectminimonkeycopy2_1402",
                      .tailEnd = 13});
    r.bind("arrowdirection1caveman_s4", navArrow(s, {.target = 1}));

    r.bind("palmtree_1315", movableScenery(s, {.sound = "fallin", .stopFrame = 22}));
    r.bind("coconutpickup_1318", pickup(s, {.toContainer = 3, .icon = "objectcoconut", .show = ShowIcon::Play}));
    r.bind("rockg_1251", anvil(s, {.itemFlag = "coconutup", .itemIcon = "objectcoconut", .chainFlag = "cocoplaced",
                                   .placedSound = "splat", .crackFrame = 3, .crackSound = "eggcrack", .doneFrame = 17,
                                   .striker = "caveman", .strikerDone = "done1", .giveIcon = "objectbrokencoconut"}));
    r.bind("cavemanstand_s4", caveman());
    r.bind("cavemanallhitrock_1272", striker(s, {.swingFrame = 20, .swingSound = "swordswing", .blowFrame = 26,
                                                 .chainFlag = "cocoplaced", .toContainer = 3, .toAnvilHolder = 2,
                                                 .anvil = "rock", .loopEnd = 35}));
    r.bind("cavemanall__1276", holderSettle(24, "done1"));
    r.bind("bushmovecopy_1364", movableScenery(s, {.sound = "branch", .stopFrame = 15}));
    r.bind("rockmove_1298", movableScenery(s, {.sound = "rubbingrock", .stopFrame = 15}));

    r.bind("eaves_1233", pickup(s, {.icon = "objectleaves", .pickedFrame = 9, .sounds = {{2, "branch"}}}));
    r.bind("holeinground_1277",
           twoStepTarget(
               s, {.steps = {{.frame = 1, .flag = "leavesup", .icon = "objectleaves"},
                             {.frame = 2,
                              .hitArea = "playnowbutton2",
                              .flag = "brokencoconutup",
                              .icon = "objectbrokencoconut",
                              .enterSound = "splat"}},
                   .run = {.stops = {60},
                           .sounds = {{3, "splat"}, {4, "gravel"}, {12, "gravel"}, {20, "gravel"}, {30, "gravel"}}}}));
    r.bind("lizardfallin_1297", drivenClip({.waitOnFrame1 = false, .sounds = {{2, "fallin"}}, .stopFrame = 12}));
    r.bind("eggpickp_1295", pickup(s, {.toContainer = 3, .icon = "objecttab", .pickedFrame = 7}));

    r.bind("tabplace_1327", pullLever(s, {.take = {.flag = "tabup", .icon = "objecttab", .useSound = "screw"},
                                          .check = {.frame = 8,
                                                    .lock = {.flags = {"circle01", "circle02", "circle03", "circle04",
                                                                       "circle05", "circle06", "circle07", "circle08"}},
                                                    .opens = {.path = "cavedoor"}},
                                          .returnFrame = 15}));
    r.bind("buttonsmall_1319", smallButton("circle01", false));
    r.bind("buttonsmall2_1320", smallButton("circle02", true));
    r.bind("buttonsmall3_1321", smallButton("circle03", true));
    r.bind("buttonsmall4_1325", smallButton("circle04", false));
    r.bind("buttonsmall5_1322", smallButton("circle05", true));
    r.bind("buttonsmall6_1323", smallButton("circle06", false));
    r.bind("buttonsmall7_1324", smallButton("circle07", false));
    r.bind("buttonsmall8_1326", smallButton("circle08", true));
    r.bind("backcavedoor_1346", drivenClip({.sounds = {{2, "unlock"}}, .stopFrame = 18}));
    r.bind("bonepickup2_1348", pickup(s, {.toContainer = 3, .icon = "objectbone", .show = ShowIcon::Play}));
    r.bind("scene1all_1257", goalClip());
}

}  // namespace game
