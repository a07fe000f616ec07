// An item target that waits on a later frame than its first (a drain that a first tap must drop in),
// and a lever whose check opens its target and springs back either way (the train's lever).
#include <gtest/gtest.h>

#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/check_button.h"
#include "stages/common/conventions.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/ride_clip.h"
#include "stages/common/scene_container.h"
#include "stages/common/step_control.h"
#include "container_stage.h"

namespace {

using namespace game;

// The drain's hit area lies on all its frames, so that only the block decides where a tap counts.
const char* kStage = R"({
 "sounds": {"gong": 1, "fallin": 0.3, "rattlewav": 0.3, "LEVERfadeoutwav": 0.3, "pop": 0.3},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"frames": 2, "children": [{"name": "scene", "class": "ctr", "frame": 2, "depth": 1}]},
  "ctr": {"frames": 2, "children": [
    {"name": "scene1", "class": "holder", "frames": [1, 2], "depth": 1},
    {"name": "inventoryg", "class": "bag", "frames": [1, 2], "depth": 2}]},
  "bag": {"frames": 3, "children": [{"name": "objects", "class": "objects", "frames": [1, 3], "depth": 1},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 2},
    {"name": "playnowbutton2", "class": "hit", "frames": [2, 3], "depth": 3}]},
  "objects": {"children": [{"name": "objectplunger", "class": "icon", "frame": 1, "depth": 1}]},
  "icon": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 2], "depth": 1}]},
  "holder": {"children": [
    {"name": "drain", "class": "drain", "frame": 1, "depth": 1},
    {"name": "lever", "class": "lever", "frame": 1, "depth": 2},
    {"name": "train", "class": "train", "frame": 1, "depth": 3}]},
  "drain": {"frames": 48, "labels": {"start": 15, "unlock": 25}, "children": [
    {"name": "turn", "class": "turn", "frame": 1, "depth": 1},
    {"name": "playnowbutton", "class": "hit", "frames": [1, 48], "depth": 2}]},
  "turn": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "lever": {"frames": 14, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 14], "depth": 1}]},
  "train": {"frames": 30}
 }
})";

constexpr const StageConventions& kConventions = kFlagsOnContainer;

void bindStage(rt::Registry& r) {
    const StageConventions& s = kConventions;
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(s, {.frames = 2, .flagsFalse = {"gearin"}}));
    r.bind("bag", stageInventory(s, {.heldFlags = {"plungerup"}}));
    r.bind("icon", itemIcon(s, {.flag = "plungerup"}));
    // The run stops only on 48, so the rests on frames 1 and 15 come from the block itself. A tap
    // on 15 moves to 16, where the flag is tested: with plungerup the clip jumps to "unlock" (25)
    // and runs to 48; without it the clip plays on to 24, which sends it back to "start" (15).
    r.bind("drain", itemTarget(s, {.take = {.flag = "plungerup", .icon = "objectplunger"},
                                   .testFrame = 16,
                                   .waitFrame = 15,
                                   .testSound = {.name = kRattle},
                                   .success = PlayFrom{"unlock"},
                                   .run = {.stops = {48}, .sounds = {{2, "fallin"}}, .backLabel = {{24, "start"}}}}));
    r.bind("turn", stepControl({.form = StepForm::Parent, .sound = "", .startsHitArea = false}));
    // A pull plays up to 14, and frame 14 returns to 1. The check on frame 8 only decides whether
    // the train starts; runsOn keeps the lever moving past it, so a met lock does not leave it
    // standing there.
    r.bind("lever", checkButton(s, {.check = {.frame = 8,
                                              .lock = {.flags = {"gearin"}},
                                              .opens = {.from = From::Container, .path = "scene1.train"},
                                              .runsOn = true},
                                    .run = {.sounds = {{2, "LEVERfadeoutwav"}}, .back = {{14, 1}}}}));
    r.bind("train", rideClip(kConventions, {.stops = {1, 30}}));
}

struct Stage : testing_game::ContainerStage {
    Stage() : ContainerStage(kStage, bindStage) {}
    // The plunger picked up, and selected or not.
    void plunger(bool selected) {
        // Frame 2 of the icon stands for an item in the bag. Selecting then goes through a real
        // release on the icon, so that itemIcon raises plungerup and not the test.
        runtime->perform([&](rt::Clip&) {
            at("inventoryg").gotoAndStop(2);
            at("inventoryg.objects.objectplunger").gotoAndStop(2);
        });
        if (selected) release("scene.inventoryg.objects.objectplunger.playnowbutton");
    }
};

// Both passes have the plunger in the bag; they differ only in whether it is selected, so the
// refusal shows that owning the item is not enough.
TEST(LateTarget, WaitsOnItsLaterFrameOnlyAndRefusesBackThere) {
    for (const bool plunger : {false, true}) {
        SCOPED_TRACE(plunger ? "with the plunger" : "without it");
        Stage g;
        g.start();
        g.plunger(plunger);
        g.release("scene.scene1.drain.playnowbutton");  // frame 1 waits for its turn control only
        g.ticks(3);
        EXPECT_EQ(g.frame("scene1.drain"), 1);
        g.release("scene.scene1.drain.turn.playnowbutton");
        g.ticks(14);
        EXPECT_EQ(g.frame("scene1.drain"), 15);
        EXPECT_EQ(g.played("fallin"), 1);
        EXPECT_FALSE(g.at("scene1.drain").playing());
        g.release("scene.scene1.drain.playnowbutton");
        // One tick enters test frame 16, where the rattle sounds whatever the result. With the
        // plunger the clip is already on "unlock" by then; a refused one is still on its way to
        // 24.
        g.ticks(1);
        EXPECT_EQ(g.played("rattlewav"), 1);
        EXPECT_EQ(g.at("scene1.drain").currentLabel(), plunger ? "unlock" : "");
        EXPECT_EQ(g.frame("inventoryg.objects.objectplunger"), plunger ? 1 : 2);
        // 30 ticks are enough either way: 25 to 48 takes 23, and 16 to 24 with the return to 15
        // takes 8.
        g.ticks(30);
        EXPECT_EQ(g.frame("scene1.drain"), plunger ? 48 : 15);  // a refusal waits at "start" again
        // front() must not be called on an empty list; gtest evaluates the streamed message only
        // when the expectation fails, and then there is an entry to print.
        EXPECT_TRUE(g.diagnostics.empty()) << g.diagnostics.front();
    }
}

TEST(RunsOnCheck, TheLeverSpringsBackEitherWayAndStartsTheTrainOnlyWithTheFlag) {
    Stage g;
    g.start();
    g.release("scene.scene1.lever.playnowbutton");
    // 13 ticks take the lever from 1 to 14, and the return to 1 falls within the last of them;
    // fewer would catch it still moving.
    g.ticks(13);
    EXPECT_EQ(g.frame("scene1.lever"), 1);
    EXPECT_FALSE(g.at("scene1.lever").playing());
    EXPECT_EQ(g.frame("scene1.train"), 1);
    // The container sets gearin to false at the start, so the first pull was refused; raising it
    // is the only change before the second pull.
    g.ctr().set("gearin", true);
    g.release("scene.scene1.lever.playnowbutton");
    g.ticks(13);
    EXPECT_EQ(g.frame("scene1.lever"), 1);
    EXPECT_FALSE(g.at("scene1.lever").playing());
    // The lever reaches 8 on the seventh of the 13 ticks; the six left carry the train from 1 to
    // 7.
    EXPECT_EQ(g.frame("scene1.train"), 7);  // set going on the lever's frame 8, moving since
    EXPECT_EQ(g.played("LEVERfadeoutwav"), 2);
    EXPECT_TRUE(g.diagnostics.empty()) << g.diagnostics.front();
}

}  // namespace
