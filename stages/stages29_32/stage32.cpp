// Stage 32, ice and snow: the square lock opens the knife box; the knife opens the crate and stays;
// the muzzle quiets the wolf, who then steps aside from the bag; the knife cuts the bag open over the
// pot and is used up; the gas bottle lets the stove light, which takes the pot and the water and gives
// the hot water; the hot water melts the ice over the hammer; the hammer man gives the fish, and the
// penguin takes it.
#include <string>

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/finale.h"
#include "stages/common/item_hotspot.h"
#include "stages/common/item_target.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/pickup.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/stage_opener.h"
#include "stages/common/stage_reach.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard.
constexpr StageConventions kStage = kFlagsOnContainer.stage(32);

// A lock square: each click plays its press look, steps it one frame on and plays `screwwav`; from
// frame 10 it wraps to frame 1, which leaves its flag as it is.
rt::Behaviour square(int right, const char* flag) {
    return cyclingPiece(kStage, {.positions = 10, .marks = wantedFrame(right, flag), .sound = "screwwav",
                                 .press = "button01"});
}

// The muzzled wolf takes a further tap on frame 3 and runs on, stepping aside from what he guards.
// Refused, he goes back to waiting, so the muzzle can be brought later.
rt::Behaviour wolf() {
    rt::Behaviour b = wantingCharacter(kStage, {.take = {.flag = "muzzleup", .icon = "objectmuzzle"},
                                                .backOnRefusal = true,
                                                .run = {.stops = {12},
                                                        .sounds = {{3, "splatsoftwav"}, {4, "ropesnap"}}}});
    b.frame(3, restUntilTapped);
    return b;
}

// The gas bottle's valve, turned once, opens the gas for the stove until the stage is left.
rt::Behaviour gasBottle() {
    rt::Behaviour b = runClip({.sounds = {{2, "screwwav"}}});
    reachesContainer(b, 2);
    b.frame(1, restUntilTapped);
    b.frame(11, [](rt::Clip& c) {
        c.stop();
        StageReach{c, 2}.set("gason", true);
    });
    b.declares({.frame = 11, .steps = 2, .member = "gason", .value = true});
    return b;
}

}  // namespace

void registerStage32(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene32_5107",
                      .rooms = {.frames = 6, .flagsFalse = {"square01", "square02", "square03", "square04", "gason"}},
                      .inventory = "inventorycopy33_5228",
                      .held = {{"muzzleup", "objectmuzzle_5232"},
                               {"knifeup"},
                               {"potup", "objectpot_5238"},
                               {"waterup"},
                               {"hotwaterup", "objecthotpot_5240"},  // the hot pot's flag is named after the water
                               {"hammerup", "objecthammer_5242"},
                               {"fishup", "objectfish_5241"}},
                      .counter = "objectminimonkeycopy33_5244"});

    r.bind("tinymonkeyallscene_2dcopy4_5148",
           tinyMonkey(s, {.voice = "mm11", .step = CounterStep::PlayOn, .toContainer = 3}));

    // Every pickup lies inside the clip that gives it, but for the water in the room.
    bindPickups(r, s, {{"knifepickup_5209", "objectknife", 3}, {"muzzlepickup_5170", "objectmuzzle", 3},
                       {"potpickp_5147", "objectpot", 3}, {"waterpikcup_5171", "objectwater"},
                       {"hotpotpickup_5177", "objecthotpot", 3}, {"hammerpickup_5118", "objecthammer", 3},
                       {"fishpickup_5193", "objectfish", 3}});

    const char* step = "snowthump";
    bindArrows(r, s, {{"arrowdirection1copy28_5123", "ice01", step}, {"arrowdirection3copy20_5120", "ice02", step},
                      {"arrowdirection3a_5124", "ice03", step}, {"arrowdirection4copy10_5125", "ice04", step}});

    // The knife box opens its square lock; the right code opens the box over the knife.
    r.bind("boxknife_5207", viewOpener({.view = "puzzle", .run = {.stops = {20}, .sounds = {{2, "unlock"}}}}));
    r.bind("puzzlecopy6_5253",
           closeupPanel({.returnLabel = "ice02",
                         .hitArea = "crossbutton",
                         .check = PanelCheck{.check = {.lock = {.flags = {"square01", "square02", "square03", "square04"}},
                                                       .opens = {.from = From::Container,
                                                                 .path = "scene1.knifebox",
                                                                 .containerLabel = "ice02"}}}}));
    r.bind("square00001_5256", square(9, "square01"));
    r.bind("square00002_5259", square(6, "square02"));
    r.bind("square00003_5260", square(7, "square03"));
    r.bind("square00004_5261", square(3, "square04"));

    // The crate opens with the knife, which stays in the inventory, deselected.
    r.bind("crateallcopy2_5167", itemTarget(s, {.take = {.flag = "knifeup",
                                                         .icon = "objectknife",
                                                         .keepsTool = true,
                                                         .flashes = true},
                                                .testSound = kRattleAfterTest,
                                                .run = {.stops = {23},
                                                        .sounds = {{12, "crateopen"}},
                                                        .back = {{9, 1}}}}));
    r.bind("wolfallangry_5126", wolf());
    // The bag's hotspot uses the knife up and plays the bag open; it runs back to frame 1 either way.
    r.bind("bagmoveall_5141", itemTarget(s, {.take = {.flag = "knifeup", .icon = "objectknife"},
                                             .testSound = {.name = "splatsoftwav", .afterTest = true},
                                             .success = PlayParent{},
                                             .run = {.back = {{18, 1}}},
                                             .toContainer = 3}));
    r.bind("bagall_s32", runClip({.stops = {1, 10}}));

    // The gas chain: the bottle's gas lets the stove light at once; lit, it takes the pot, then the water.
    r.bind("gasbottle_5165", gasBottle());
    r.bind("gasstove_5173",
           checkButton(s, {.check = {.frame = 2,
                                     .lock = {.flags = {"gason"}},
                                     .opens = {.from = From::Self, .label = "on"},
                                     .sound = "screwwav",
                                     .soundAfterTest = true},
                           .run = {.stops = {14, 15, 16},
                                   .sounds = {{14, "firefadeout"}, {15, "screwwav"}, {16, "watersplashsoft"}},
                                   .back = {{9, 1}}}}));
    r.bind("ewaterbutton_5175", itemHotspot(s, {.items = {{.flag = "potup", .icon = "objectpot"}}}));

    // The hot water melts the ice block over the hammer; without it a tap does nothing.
    r.bind("iceg_5112", itemTarget(s, {.take = {.flag = "hotwaterup", .icon = "objecthotpot"},
                                       .testAt = TestAt::Click,
                                       .success = PlayOn{},
                                       .run = {.stops = {14}}}));
    r.bind("splashgun_5117", drivenClip({.waitOnFrame1 = false, .sounds = {{2, "watersplashsoft"}}, .stopFrame = 11}));
    r.bind("dudehammer_5180", wantingCharacter(s, {.take = {.flag = "hammerup", .icon = "objecthammer"},
                                                   .success = PlayFrom{3},
                                                   .run = {.stops = {27}, .sounds = {{3, "splatsoftwav"}}}}));
    r.bind("dudeiallshow_5190", refusalClip({.endFrame = 32}));

    // The penguin, the goal: refused, it goes back to waiting, so the fish can be brought later.
    r.bind("penguinall_5197",
           wantingCharacter(s, {.take = {.flag = "fishup", .icon = "objectfish"},
                                .backOnRefusal = true,
                                .finale = {.frame = 3, .finale = {.pose = 7}, .sound = "splatsoftwav"}}));
}

}  // namespace game
