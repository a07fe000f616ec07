// Stage 17, the gargoyle court: a stone in each gargoyle basin steps the counter that opens the gate;
// six symbol tiles read by two wall levers open the two windows; the gems from behind the windows and
// under the floor brick fill the gem statue, whose third gem ends the stage.
#include <string>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/finale.h"
#include "stages/common/inventory.h"
#include "stages/common/item_target.h"
#include "stages/common/locked_door.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/pickup.h"
#include "stages/common/socket.h"
#include "stages/common/stage_opener.h"
#include "stages/common/tiny_monkey.h"

namespace game {

namespace {

// The container keeps the stage's flags, and no guard; the inventory opens straight to frame 2.
constexpr StageConventions kStage{.number = 17, .inventory = {.open = InventoryOpen::Frame2}};

// A basin takes its own stone, steps the stone counter beside it and sets the stone; every click rattles.
rt::Behaviour basin(const char* flag, const char* icon) {
    ItemTarget door = itemDoor({.flag = flag, .icon = icon, .unlockFrame = 15, .openFrame = 34});
    door.take.counter = "dooropen";
    return itemTarget(kStage, door);
}

// The stone counter: the second stone, whichever basin took it, opens the gate.
rt::Behaviour stoneCounter() {
    rt::Behaviour b = stepCounter({.waiting = 2});
    b.frame(3, [](rt::Clip& c) {
        c.stop();
        openTarget(c, {.from = From::Parent, .path = "gate", .label = "unlock"}, 2);
    });
    return b;
}

// A wall lever pulled by a press: with its three tiles on their symbols it opens its window and stays
// pulled; otherwise it runs back to frame 1 and the tiles keep their frames.
rt::Behaviour wallLever(std::vector<std::string> tiles, const char* window, int returnFrame) {
    return checkButton(kStage, {.event = rt::Pointer::Press,
                                .check = {.frame = 9,
                                          .lock = {.flags = std::move(tiles)},
                                          .opens = {.from = From::Parent, .path = window, .label = "unlock"}},
                                .run = {.sounds = {{2, "LEVERfadeoutwav"}}, .back = {{returnFrame, 1}}}});
}

// A symbol tile: four silent positions, its flag true only on its wanted one.
rt::Behaviour tile(std::vector<FlagMark> marks) {
    return cyclingPiece(kStage, {.positions = 4, .marks = std::move(marks)});
}

// The gem statue takes one gem per click, in any order, and shows it set; the third runs the finale.
rt::Behaviour gemStatue() {
    rt::Behaviour b = socket(kStage, {.items = {{.flag = "gem1up", .icon = "objectgem1"},
                                                {.flag = "gem2up", .icon = "objectgem2"},
                                                {.flag = "gem3up", .icon = "objectgem3"}},
                                      .stepSelf = true});
    addRun(b, {.stops = {2, 3}, .sounds = {{2, "screwwav"}, {3, "screwwav"}, {4, "screwwav"}, {5, "unlock"}}});
    b.frame(4, [](rt::Clip& c) { c.playSound("scaryfadeout"); });
    addFinale(b, kStage, {.frame = 57, .finale = {.pose = 17}});
    return b;
}

}  // namespace

void registerStage17(rt::Registry& r) {
    const StageConventions& s = kStage;
    bindOpener(r, s, {.container = "scene17_2844",
                      .rooms = {.frames = 3, .flagsFalse = {"stone1up", "stone2up"}},
                      .inventory = "inventorycopy17_2914",
                      .held = {{"stone1up"}, {"stone2up"}, {"gem1up", "objectgem1_2923"}, {"gem2up", "objectgem2_2928"},
                               {"gem3up", "objectgem3_2925"}},
                      .counter = "objectminimonkeycopy17_2929"});

    // The stones lie in the court; the gems lie behind the windows and under the floor brick.
    r.bind("stonepickup_2880", pickup(s, {.icon = "objectstone1", .show = ShowIcon::Play}));
    r.bind("stonepickup2b_2913", pickup(s, {.icon = "objectstone2", .show = ShowIcon::Play}));
    r.bind("gempickup1_2867", pickup(s, {.toContainer = 3, .icon = "objectgem1", .show = ShowIcon::Play}));
    r.bind("gempickup2_2870", pickup(s, {.toContainer = 3, .icon = "objectgem2", .show = ShowIcon::Play}));
    r.bind("gempickup_2896", pickup(s, {.toContainer = 3, .icon = "objectgem3", .show = ShowIcon::Play}));

    r.bind("tinymonkeyallscene2copy13_2911", tinyMonkey(s, {.voice = "mm11"}));
    r.bind("tinymonkeyallscene_2b_2889", tinyMonkey(s, {.voice = "mm11", .toContainer = 3}));
    r.bind("brickout2_2887", movableScenery(s, {.sound = "rubbingrocksoundveryshortwav", .stopFrame = 13}));
    r.bind("floorbrick_2894", movableScenery(s, {.sound = "rubbingrocksoundveryshortwav", .stopFrame = 14}));

    r.bind("gargoylesink_2876", basin("stone1up", "objectstone1"));
    r.bind("gargoylesink2_2879", basin("stone2up", "objectstone2"));
    r.bind("dooropen_2881", stoneCounter());
    r.bind("gateall_2871", lockedDoor({.rattleEnd = 9, .opening = {.stops = {37}, .sounds = {{17, "unlock"}}}}));
    r.bind("windowred2_2847", lockedDoor({.rattleEnd = 9, .opening = {.stops = {17}, .sounds = {{11, "unlock"}}}}));

    // Tiles 2 and 4 want their last symbol, cleared again on frame 1.
    r.bind("squearebutton1_2906", tile(wantedFrame(2, "symbol01")));
    r.bind("squearebutton2_2905", tile(wantedLast(4, "symbol02")));
    r.bind("squearebutton3_2904", tile(wantedFrame(3, "symbol03")));
    r.bind("squearebutton4_2901", tile(wantedLast(4, "symbol04")));
    r.bind("squearebutton5_2902", tile(wantedFrame(3, "symbol05")));
    r.bind("squearebutton6_2903", tile(wantedFrame(2, "symbol06")));
    r.bind("leverallonwall2_2899", wallLever({"symbol01", "symbol02", "symbol03"}, "window1", 19));
    r.bind("leverallonwall3_2897", wallLever({"symbol04", "symbol05", "symbol06"}, "window2", 18));

    r.bind("gemstatye_2890", gemStatue());
}

}  // namespace game
