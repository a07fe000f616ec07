// Runs that set a sibling going, a check lever that its socket arms on a later frame, a goal clip that
// loops after its finale, and a counted pickup that plays its counter on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks_fixture.h"
#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/container_run.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/finale.h"
#include "stages/common/scene_container.h"
#include "test_game.h"

namespace {

using namespace game;

// The cue sits on frame 2 of the button. With neither frame nor label it leaves the sibling where
// it stands, here on frame 1, and just sets it playing; with one of them the sibling is moved
// first, to frame 20 or to the label's frame 21.
TEST(RunCues, AFrameSetsItsSiblingGoingFromWhereItStandsFromAFrameOrFromALabel) {
    struct Case {
        const char* name;
        Cue cue;
        int frameAt;  // of the sibling, at once
    } cases[] = {
        {"plays on", {.sibling = "door"}, 1},
        {"from a frame", {.sibling = "door", .frame = 20}, 20},
        {"from a label", {.sibling = "target", .label = "open"}, 21},
    };
    for (const Case& k : cases) {
        blocks_test::Stage g({{"button", runClip({.stops = {1}, .cues = {{2, k.cue}}, .sounds = {{2, "lever"}}})}});
        // Landing on frame 2 runs its cue and its sound inside this call, so the checks before the
        // tick see the sibling already moved and playing.
        g.obj("button").gotoAndStop(2);
        rt::Clip& sibling = g.obj(k.cue.sibling);
        EXPECT_EQ(sibling.frame(), k.frameAt) << k.name;
        EXPECT_TRUE(sibling.playing()) << k.name;
        EXPECT_EQ(g.played("lever"), 1) << k.name;
        g.ticks(1);
        EXPECT_EQ(sibling.frame(), k.frameAt + 1) << k.name;
        EXPECT_TRUE(g.diagnostics.empty()) << k.name;
    }
}

// A lever of ten frames with its hit area on all of them, beside a gate; GameRoot with the big monkey
// and the overlay, and two goal clips whose run loops after frame 30.
const char* kJson = R"({
 "sounds": {"gong": 1, "screw": 0.5, "cheer": 0.5},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"children": [
    {"name": "mastermonkey", "class": "bigmonkey", "frame": 1, "depth": 1},
    {"name": "celebrations", "class": "overlay", "frame": 1, "depth": 2},
    {"name": "scene", "class": "ctr", "frame": 1, "depth": 3}]},
  "bigmonkey": {"children": [{"name": "sadmonkey", "class": "pose", "frame": 1, "depth": 1}]},
  "pose": {"frames": 21},
  "overlay": {"frames": 2},
  "ctr": {"frames": 2, "children": [{"name": "scene1", "class": "holder", "frames": [1, 2], "depth": 1}]},
  "holder": {"children": [
    {"name": "lever", "class": "lever", "frame": 1, "depth": 1},
    {"name": "gate", "class": "gate", "frame": 1, "depth": 2},
    {"name": "monster", "class": "monster", "frame": 1, "depth": 3},
    {"name": "early", "class": "early", "frame": 1, "depth": 4}]},
  "lever": {"frames": 10, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 10], "depth": 1}]},
  "gate": {"frames": 5, "labels": {"open": 3}},
  "monster": {"frames": 40, "labels": {"loop": 32}},
  "early": {"frames": 40, "labels": {"loop": 25}}
 }
})";

// The binding passed in adds the class a test is about to the shared room. The gate's label starts
// on frame 3, so a gate still resting on frame 1 reports an empty label, which is how the lever
// test tells it from an opened one.
struct Room : testing_game::TestGame {
    explicit Room(const Binding& more) : TestGame(kJson, [more](rt::Registry& r) {
        r.bind("GameRoot", blocks_test::root());
        r.bind("pose", testing_game::stopping());
        r.bind("overlay", testing_game::stopping(2));
        r.bind("ctr", sceneContainer(kFlagsOnContainer, {.frames = 2}));
        r.bind("gate", runClip({.stops = {1, 5}}));
        more(r);
    }) {
        start();
        ticks(1);  // the init frame plays into the room
    }
    rt::Clip& ctr() { return root().at("scene"); }
    rt::Clip& obj(const std::string& name) { return ctr().at("scene1." + name); }
};

rt::Behaviour lever() {
    // The lever waits on frame 2, not frame 1, so something else has to bring it there before a
    // press counts. A pull runs from 2 to the check on 6; a wrong one plays on to 10, which sends
    // it back to 2, ready for another try.
    return checkButton(kFlagsOnContainer,
                       {.event = rt::Pointer::Press,
                        .clickSound = "screw",
                        .waitFrame = 2,
                        .check = {.frame = 6, .lock = {.flags = {"right"}},
                                  .opens = {.from = From::Parent, .path = "gate", .label = "open"}},
                        .run = {.back = {{10, 2}}}});
}

TEST(CheckLeverArmedLater, IgnoresPressesUntilArmedThenPullsOnAPressOnly) {
    for (bool right : {false, true}) {
        Room g([](rt::Registry& r) { r.bind("lever", lever()); });
        g.ctr().set("right", right);
        rt::Clip& lever = g.obj("lever");
        // The hit area covers all ten frames, so this press does reach the lever; it is the wait
        // frame that makes it do nothing, not even sound.
        g.press("scene.scene1.lever.playnowbutton");
        g.ticks(3);
        EXPECT_EQ(lever.frame(), 1) << "no pull before the socket arms it";
        EXPECT_EQ(g.played("screw"), 0);

        lever.gotoAndStop(2);  // as its socket does
        g.release("scene.scene1.lever.playnowbutton");
        g.ticks(2);
        EXPECT_EQ(lever.frame(), 2) << "a release does not pull";
        g.press("scene.scene1.lever.playnowbutton");
        EXPECT_EQ(g.played("screw"), 1);
        // Four ticks take the lever from 2 to its check on 6, where the container's flag decides
        // whether the gate is sent to its label.
        g.ticks(4);
        EXPECT_EQ(lever.frame(), 6);
        EXPECT_EQ(g.obj("gate").currentLabel(), right ? "open" : "");
        // A wrong pull needs four of these ticks to reach 10 and drop back to 2; the other two
        // show that it rests there. A right one has stopped on 6 and stays.
        g.ticks(6);
        EXPECT_EQ(lever.frame(), right ? 6 : 2) << right;
        EXPECT_FALSE(lever.playing());
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

rt::Behaviour goal() {
    // The stop on frame 1 holds the clip until a test plays it. The finale is then added to the
    // same behaviour, and since it does not stop the clip, the run goes on from 30 to 40 and from
    // there to the loop label.
    rt::Behaviour b = runClip({.stops = {1}});
    addFinale(b, blocks_test::kStage, {.frame = 30, .finale = {.pose = 4}, .stop = false, .sound = "cheer",
                  .loopFrame = 40, .loopLabel = "loop"});
    return b;
}

TEST(GoalLoop, TheRunRepeatsFromItsLoopAndTheFinaleRunsOnce) {
    Room g([](rt::Registry& r) { r.bind("monster", goal()); });
    rt::Clip& monster = g.obj("monster");
    monster.play();
    // From frame 1, 29 ticks land exactly on the finale frame, whose effects on the save count,
    // the monkey's pose and the overlay show at once.
    g.ticks(29);
    EXPECT_EQ(monster.frame(), 30);
    EXPECT_EQ(g.root().get("saves").number(), 1);
    EXPECT_EQ(g.root().at("mastermonkey.sadmonkey").frame(), 4);
    EXPECT_EQ(g.root().at("celebrations").frame(), 2);
    g.ticks(10);
    EXPECT_EQ(monster.frame(), 32) << "frame 40 goes back to the loop";
    std::vector<int> seen;
    // One round takes eight ticks, 32 up to 40 and straight back to 32, so thirty ticks cover more
    // than three rounds. The lowest frame seen must be 32: anything lower could lead through frame
    // 30 and run the finale again.
    for (int i = 0; i < 30; ++i) {
        g.ticks(1);
        seen.push_back(monster.frame());
    }
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 32);
    EXPECT_TRUE(monster.playing());
    EXPECT_EQ(g.root().get("saves").number(), 1) << "the loop never passes the finale again";
    EXPECT_EQ(g.played("cheer"), 1);
    EXPECT_TRUE(g.diagnostics.empty());
}

TEST(GoalLoop, ALoopLabelBeforeTheFinaleIsReported) {
    Room g([](rt::Registry& r) { r.bind("early", goal()); });
    g.obj("early").play();
    // These ticks bring the clip from 1 to 40, where it would loop. Its label lies on 25, before
    // the finale on 30, so looping there would repeat the finale on every round.
    g.ticks(39);
    // An assertion that ends the test, because the next line reads the first entry and there may
    // be none.
    ASSERT_EQ(g.diagnostics.size(), 1u);
    EXPECT_NE(g.diagnostics[0].find("before its finale"), std::string::npos) << g.diagnostics[0];
}

TEST(CountedPickupPlays, TheCounterStepsOnTheTickAfterThePick) {
    for (bool plays : {false, true}) {
        blocks_test::Stage g({{"pickup", countedPickup({.counter = "objectbone", .playsCounter = plays})}});
        rt::Clip& counter = g.icon("objectbone");
        g.release("scene.scene1.pickup.playnowbutton");
        // The pickup reaches frame 2 on this tick in both cases. A counter that is stepped has
        // moved by now, while one that is played has only been set going and moves on the next
        // tick.
        g.ticks(1);
        EXPECT_EQ(g.obj("pickup").frame(), 2);
        EXPECT_EQ(counter.frame(), plays ? 1 : 2) << plays;
        g.ticks(3);
        EXPECT_EQ(counter.frame(), 2) << "it rests on its next frame";
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

}  // namespace
