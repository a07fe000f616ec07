// Targets that keep the tool they test, free or play on the clip they lie in, or take on the click and play
// on; a fitted piece that only a step control inside it turns; a drive that sets another clip going.
#include <gtest/gtest.h>

#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/fitted_piece.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/ride_clip.h"
#include "stages/common/scene_container.h"
#include "stages/common/step_control.h"
#include "container_stage.h"

namespace {

using namespace game;

// `crate` keeps the knife it opens with; `slit` cuts `sack` open with it; `lever` is held fast by `tangle` on its frame 1 and turned by
// `turn` from frame 2 on; `ice` takes the hot pot on the click; `jump` sets `car` going at its frame 3.
const std::string kStage = testing_game::containerStageJson(R"("ding2": 0.2, "rattlewav": 0.5, "unlock": 0.5)",
    {{"objecta", "icon"}, {"objectb", "icon"}}, R"(
  "holder": {"children": [
    {"name": "crate", "class": "crate", "frame": 1, "depth": 1},
    {"name": "lever", "class": "lever", "frame": 1, "depth": 2},
    {"name": "ice", "class": "ice", "frame": 1, "depth": 3},
    {"name": "jump", "class": "jump", "frame": 1, "depth": 4},
    {"name": "car", "class": "car", "frame": 1, "depth": 5},
    {"name": "sack", "class": "sack", "frame": 1, "depth": 6}]},
  "crate": {"frames": 20, "labels": {"open": 12},
            "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "lever": {"frames": 5, "children": [
    {"name": "tangle", "class": "tangle", "frame": 1, "depth": 1},
    {"name": "turn", "class": "turn", "frames": [2, 5], "depth": 2}]},
  "tangle": {"frames": 10, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "turn": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "ice": {"frames": 6, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "jump": {"frames": 4},
  "car": {"frames": 9},
  "sack": {"frames": 4, "children": [{"name": "slit", "class": "slit", "frames": [1, 4], "depth": 1}]},
  "slit": {"frames": 6, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]})");

// The `toContainer` values count parents up to the container, so they follow the nesting in
// kStage: the lever is two levels down, while the tangle inside it and the slit inside the sack
// are three.
void bindStage(rt::Registry& r) {
    const StageConventions& s = kFlagsOnContainer;
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(s, {.frames = 2}));
    r.bind("inv", stageInventory(s, {.heldFlags = {"aup", "bup"}}));
    r.bind("flash", inventoryFlash());
    // Both slots share this one class, so a single flag could not stand for both items. The icons
    // are never pressed here; Stage::select sets `aup` or `bup` itself.
    r.bind("icon", itemIcon(s, {.flag = "unused"}));
    // A refusal goes back from frame 9, before `open` on 12, and success rests on 20. The success
    // action is left to the default, which the test expects to start at that label.
    r.bind("crate", itemTarget(s, {.take = {.flag = "aup", .icon = "objecta", .keepsTool = true, .flashes = true},
                                   .testSound = {.name = kRattle},
                                   .run = {.stops = {20}, .back = {{9, 1}}}}));
    // The flag holds only on frame 3. `last` is 4 although the clip has five frames, so a turn
    // from 4 wraps to 2 and frame 5 is not visited.
    r.bind("lever", fittedPiece(s, {.flag = "l", .toContainer = 2, .right = 3, .last = 4, .hitArea = "", .sound = ""}));
    // Success moves the lever to frame 2, where the tangle is no longer placed and `turn` appears.
    // The tangle therefore has no success frames or stop of its own, only the refusal's way back
    // from 10.
    r.bind("tangle", itemTarget(s, {.take = {.flag = "bup", .icon = "objectb"},
                                    .testSound = {.name = kRattle},
                                    .success = FreeParent{2},
                                    .run = {.back = {{10, 1}}},
                                    .toContainer = 3}));
    r.bind("turn", stepControl({.form = StepForm::Parent, .sound = "", .startsHitArea = false}));
    // Testing on the click means that a refusal never leaves frame 1, so no `back` entry is
    // needed; success simply plays on to the stop at 6.
    r.bind("ice", itemTarget(s, {.take = {.flag = "aup", .icon = "objecta"},
                                 .testAt = TestAt::Click,
                                 .success = PlayOn{},
                                 .run = {.stops = {6}}}));
    // One step up from the jump is the room that it shares with the car, and the path is looked up
    // from there.
    r.bind("jump", drivingClip({.frame = 3, .stops = true, .drives = {{.steps = 1, .path = "car", .plays = true}}}));
    // The stop on 1 keeps the car waiting until something else sets it playing; the one on 9 ends
    // its ride.
    r.bind("car", runClip({.stops = {1, 9}}));
    r.bind("sack", runClip({.stops = {1, 4}}));
    // The slit plays its parent on but still runs its own frames back from 6 to 1, whether it was
    // refused or not. It is placed on all four frames of the sack, so it outlasts the sack's move.
    r.bind("slit", itemTarget(s, {.take = {.flag = "aup", .icon = "objecta"},
                                  .testSound = {.name = kRattle},
                                  .success = PlayParent{},
                                  .run = {.back = {{6, 1}}},
                                  .toContainer = 3}));
}

// Unlike a fixture that starts in its constructor, this one leaves `start` to the test, which must
// call it before touching a clip.
struct Stage : testing_game::ContainerStage {
    Stage() : ContainerStage(kStage, bindStage) {}
    // Both slots are shown from the outset, so a later frame 1 means that a target used the item
    // up and frame 2 that it was left alone.
    void start() {
        ContainerStage::start();
        for (const char* icon : {"objecta", "objectb"}) at(std::string("inventoryg.objects.") + icon).gotoAndStop(2);
    }
    void release(const std::string& path) { TestGame::release("scene.scene1." + path); }
    // Holds an item without pressing buttons: it sets the flag and puts the inventory on frame 3.
    // A later check for frame 1 then shows that the target itself closed the inventory.
    void select(const std::string& flag) {
        ctr().set(flag, true);
        at("inventoryg").gotoAndStop(3);
    }
};

TEST(KeptTool, OpensWithTheToolLeftShownButDeselectedAndFlashesOrRattlesBack) {
    for (bool held : {false, true}) {
        Stage s;
        s.start();
        if (held) s.select("aup");
        s.release("crate.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.played("rattlewav"), 1) << held;
        EXPECT_EQ(s.frame("inventoryg.objects.objecta"), 2) << held;  // the tool stays, held or not
        EXPECT_TRUE(s.ctr().isFalse("aup")) << held;
        // The flash belongs to success alone, whereas the rattle above is heard on either outcome
        // because it marks the test itself.
        EXPECT_EQ(s.frame("inventoryg.circleflash"), held ? 2 : 1) << held;
        EXPECT_EQ(s.ctr().currentLabel(), "");
        EXPECT_EQ(s.at("scene1.crate").currentLabel(), held ? "open" : "") << held;
        // Ten ticks cover both runs: opening needs eight, from 12 to 20, and a refusal seven, from
        // 2 to 9 and so back to 1.
        s.ticks(10);
        EXPECT_EQ(s.frame("scene1.crate"), held ? 20 : 1) << held;
        EXPECT_FALSE(s.at("scene1.crate").playing()) << held;
        // Calling front() is fine on a clean run, because gtest evaluates the streamed message
        // only when the expectation fails.
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(FreeingTarget, TheItemFreesTheHolderThatATurnCannotMoveWhileHeldFast) {
    Stage s;
    s.start();
    // Held fast: nothing to turn, and the tangle without its item rattles back.
    EXPECT_EQ(s.ctr().find("scene1.lever.turn"), nullptr);
    s.release("lever.tangle.playnowbutton");
    // The first tick reaches frame 2 and eight more reach 10, which returns the tangle to 1.
    s.ticks(9);
    EXPECT_EQ(s.frame("scene1.lever.tangle"), 1);
    EXPECT_EQ(s.frame("scene1.lever"), 1);
    EXPECT_EQ(s.played("rattlewav"), 1);

    s.select("bup");
    s.release("lever.tangle.playnowbutton");
    s.ticks();
    // Frame 2 is the lever's first free position. It has to stand still there, as playing on would
    // turn it without a press.
    EXPECT_EQ(s.frame("scene1.lever"), 2);
    EXPECT_FALSE(s.at("scene1.lever").playing());
    EXPECT_EQ(s.ctr().find("scene1.lever.tangle"), nullptr);
    EXPECT_EQ(s.frame("inventoryg.objects.objectb"), 1);
    EXPECT_EQ(s.frame("inventoryg"), 1);

    // Free, its step control turns it silently through 2, 3, 4 and back to 2, never to frame 1.
    struct Step {
        int frame;
        const char* flag;
    } steps[] = {{3, "true"}, {4, "false"}, {2, "false"}, {3, "true"}};
    // Starting from 2, the presses give 3, 4, then 2 by the wrap, and 3 again; the last one shows
    // that the flag comes back on a second round.
    for (const auto& st : steps) {
        s.release("lever.turn.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame("scene1.lever"), st.frame);
        EXPECT_EQ(s.ctr().isTrue("l"), std::string(st.flag) == "true") << st.frame;
    }
    // One rattle came from the refused tangle and one from the freed one, so the four turns added
    // none.
    EXPECT_EQ(s.played("rattlewav"), 2);
    EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
}

TEST(TargetThatPlaysItsHolder, UsesTheItemUpAndPlaysItsHolderOnRunningBackItselfEitherWay) {
    for (bool held : {false, true}) {
        Stage s;
        s.start();
        if (held) s.select("aup");
        s.release("sack.slit.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame("inventoryg.objects.objecta"), held ? 1 : 2) << held;
        EXPECT_EQ(s.played("rattlewav"), 1) << held;
        // After the first tick the slit stands on 2, and four more take it to 6 and back to 1. In
        // the same time the sack, if set going, gets to its stop on 4.
        s.ticks(4);
        EXPECT_EQ(s.frame("scene1.sack"), held ? 4 : 1) << held;
        EXPECT_EQ(s.frame("scene1.sack.slit"), 1) << held;
        EXPECT_FALSE(s.at("scene1.sack.slit").playing()) << held;
    }
}

TEST(ClickTestThatPlaysOn, TakesTheItemAndRunsOnOrDoesNothingAtAll) {
    for (bool held : {false, true}) {
        Stage s;
        s.start();
        if (held) s.select("aup");
        s.release("ice.playnowbutton");
        // Checked before any tick, because the item must be gone as part of the click itself.
        EXPECT_EQ(s.frame("inventoryg.objects.objecta"), held ? 1 : 2) << held;
        // Five ticks would do from 1 to 6; the spare ones show that the ice stays on its stop, and
        // that a refused click has not set it moving late.
        s.ticks(8);
        EXPECT_EQ(s.frame("scene1.ice"), held ? 6 : 1) << held;
        EXPECT_EQ(s.played("rattlewav"), 0);
    }
}

TEST(DrivingClipThatPlays, SetsTheOtherClipGoingFromWhereItStands) {
    Stage s;
    s.start();
    // Shown with the room, the jump has run to its frame 3 and stopped there.
    EXPECT_EQ(s.frame("scene1.jump"), 3);
    EXPECT_EQ(s.frame("scene1.car"), 1);
    EXPECT_FALSE(s.at("scene1.jump").playing());
    // The car still stands on frame 1 but is already playing: the drive started it without moving
    // it to another frame.
    EXPECT_TRUE(s.at("scene1.car").playing());
    // Eight ticks from frame 1 land exactly on 9, the car's second stop.
    s.ticks(8);
    EXPECT_EQ(s.frame("scene1.car"), 9);
    EXPECT_FALSE(s.at("scene1.car").playing());
}

}  // namespace
