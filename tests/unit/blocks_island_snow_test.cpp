// The blocks of the island and the snowland: a room frame that passes on once a flag is set, an item
// target that rattles first and tests later or takes its item in the click and moves the container, a
// view opener that waits on a later frame, a success that sets a clip going only where it is shown, the
// run that waits for the flag, and clicks held back by the container's guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clip.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/scene_container.h"
#include "stages/common/waiting_run.h"
#include "stages/common/wanting_character.h"
#include "test_game.h"

namespace {

using namespace game;

// A container whose frame 3 is a dark room and 4 the same room lit, 5 a view; `kid` is shown on frame 2
// only. The room holder holds a gate, a light, a door that opens the view once cut free, a skater, a coin.
const char* kJson = R"({
 "sounds": {"gong": 1, "rattle": 0.5, "pop": 0.3, "ding2": 0.5},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"children": [{"name": "scene", "class": "ctr", "frame": 1, "depth": 1}]},
  "ctr": {"frames": 5, "labels": {"dark": 3, "lit": 4, "view": 5}, "children": [
    {"name": "scene1", "class": "holder", "frames": [1, 5], "depth": 1},
    {"name": "inventoryg", "class": "bag", "frames": [1, 5], "depth": 2},
    {"name": "kid", "class": "kid", "frame": 2, "depth": 3}]},
  "kid": {"frames": 20, "labels": {"loop": 10}},
  "bag": {"frames": 3, "children": [
    {"name": "objects", "class": "objects", "frames": [1, 3], "depth": 1},
    {"name": "circleflash", "class": "flash", "frames": [1, 3], "depth": 2},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 3},
    {"name": "playnowbutton2", "class": "hit", "frames": [2, 3], "depth": 4}]},
  "flash": {"frames": 4},
  "objects": {"children": [
    {"name": "objecta", "class": "icon", "frame": 1, "depth": 1},
    {"name": "objectcoin", "class": "coins", "frame": 1, "depth": 2}]},
  "icon": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 2, "depth": 1}]},
  "coins": {"frames": 4},
  "holder": {"children": [
    {"name": "gate", "class": "gate", "frame": 1, "depth": 1},
    {"name": "light", "class": "light", "frame": 1, "depth": 2},
    {"name": "door", "class": "door", "frame": 1, "depth": 3},
    {"name": "skater", "class": "skater", "frame": 1, "depth": 4},
    {"name": "coin", "class": "coin", "frame": 1, "depth": 5}]},
  "gate": {"frames": 25, "labels": {"unlock": 25}, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "light": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "door": {"frames": 30, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 30], "depth": 1}]},
  "skater": {"frames": 3, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "coin": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]}
 }
})";

// Flags such as the held item's live on the scene container under this convention, which is why
// the tests set and read them through ctr().
const StageConventions& kStage = kFlagsOnContainer;

// Each test gets a running stage whose shared classes are bound here, while the class under test
// comes in through the binding argument. The conventions can be swapped, which the tests of
// guarded clicks use.
struct Stage : testing_game::TestGame {
    explicit Stage(const StageConventions& s, const Binding& more)
        : TestGame(kJson, [&s, more](rt::Registry& r) {
              r.bind("GameRoot", testing_game::stopping());
              // Frame 3 is the dark room: with the flag set, arriving there passes on to the label
              // on frame 4.
              r.bind("ctr", sceneContainer(s, {.frames = 5, .redirects = {{3, {.flag = "lighton", .label = "lit"}}}}));
              r.bind("bag", stageInventory(s, {.heldFlags = {"aup"}}));
              r.bind("icon", itemIcon(s, {.flag = "aup"}));
              r.bind("coins", testing_game::stopping(4));
              // The kid waits on frame 2 while the flag is not set. Once it is, a newly shown kid
              // goes to its loop label on 10 and returns there from 20.
              r.bind("kid", waitingRun({.flag = "skaterdone", .lastFrame = 20}));
              more(r);
          }) {
        start();
        ticks(1);  // the init frame plays into the first room
    }
    explicit Stage(const Binding& more) : Stage(kStage, more) {}
    // Every test on this stage ends with this check, even one cut short by a failed assertion.
    // Comparing the whole list instead of its size makes a failure print the messages.
    ~Stage() { EXPECT_EQ(diagnostics, std::vector<std::string>{}); }
    rt::Clip& ctr() { return root().at("scene"); }
    rt::Clip& obj(const std::string& name) { return ctr().at("scene1." + name); }
    rt::Clip& icon() { return ctr().at("inventoryg.objects.objecta"); }
    void tap(const std::string& name) { release("scene.scene1." + name + ".playnowbutton"); }
    // The item shown and, if `held`, selected, the inventory on its item-held frame.
    void hold(bool held = true) {
        icon().gotoAndStop(2);
        // Leaving here gives an item that is owned but not selected, the case in which a target
        // must refuse it.
        if (!held) return;
        ctr().at("inventoryg").gotoAndStop(3);
        ctr().set("aup", true);
    }
};

TEST(IslandBlocks, TheDarkRoomPassesOnToTheLitOneOnceTheFlagIsSet) {
    Stage g([](rt::Registry&) {});
    g.ctr().gotoAndStop("dark");
    EXPECT_EQ(g.ctr().frame(), 3);
    g.ctr().set("lighton", true);
    // Moving away first makes the next call a fresh arrival on frame 3, which is when the redirect
    // reads the flag.
    g.ctr().gotoAndStop(2);
    g.ctr().gotoAndStop("dark");
    EXPECT_EQ(g.ctr().frame(), 4);
}

TEST(IslandBlocks, AGateRattlesOnEveryTapAndTestsOnlyOnALaterFrame) {
    struct Case {
        bool held;
        int after8, after20;  // its frame once frame 8 and frame 20 have passed
    };
    // Without the item selected the gate is still on 8 after the test and is sent from 20 back to
    // 1. With it, the test on 8 sends the gate straight to its unlock label on 25, where it stays.
    for (const Case& k : {Case{false, 8, 1}, Case{true, 25, 25}}) {
        Stage g([](rt::Registry& r) {
            r.bind("gate", itemTarget(kStage, {.take = {.flag = "aup", .icon = "objecta"},
                                               .testFrame = 8,
                                               .success = StopAt{"unlock"},
                                               .run = {.stops = {25}, .sounds = {{2, "rattle"}}, .back = {{20, 1}}}}));
        });
        g.hold(k.held);
        g.tap("gate");
        g.ticks(1);
        // The sound belongs to frame 2, well ahead of the test on 8, so it is heard whether or not
        // the item is held.
        EXPECT_EQ(g.played("rattle"), 1);
        g.ticks(6);
        EXPECT_EQ(g.obj("gate").frame(), k.after8);
        EXPECT_EQ(g.icon().frame(), k.held ? 1 : 2) << "the item taken on frame 8 only";
        g.ticks(12);
        EXPECT_EQ(g.obj("gate").frame(), k.after20);
        // Frame 1 is not among the stops given for the run, yet the gate must rest there after a
        // refusal and not set off again by itself.
        g.ticks(3);
        EXPECT_EQ(g.obj("gate").frame(), k.after20) << "it rests";
    }
}

TEST(IslandBlocks, AFireLightTakesTheTorchInTheClickRaisesItsFlagAndShowsTheLitRoom) {
    // The light has a single frame, so there is no later one to test on; the whole exchange has to
    // happen in the click.
    Stage g([](rt::Registry& r) {
        r.bind("light", itemTarget(kStage, {.take = {.flag = "aup",
                                                     .icon = "objecta",
                                                     .setsFlag = "lighton",
                                                     .roomLabel = "lit"},
                                            .testAt = TestAt::Click,
                                            .success = StayOnTest{}}));
    });
    g.ctr().gotoAndStop("dark");
    g.tap("light");
    EXPECT_EQ(g.ctr().frame(), 3) << "nothing without the torch";
    EXPECT_FALSE(g.ctr().isTrue("lighton"));
    g.hold();
    g.tap("light");
    // No tick has run since the tap: the room change, the flag, the icon's return to frame 1 and
    // the dropped selection all belong to the click.
    EXPECT_EQ(g.ctr().frame(), 4);
    EXPECT_TRUE(g.ctr().isTrue("lighton"));
    EXPECT_EQ(g.icon().frame(), 1);
    EXPECT_TRUE(g.ctr().isFalse("aup"));
    g.ticks(2);
    EXPECT_EQ(g.obj("light").frame(), 1);
}

TEST(IslandBlocks, ADoorOpensItsViewOnlyFromItsWaitingFrameAndBehindTheGuard) {
    struct Case {
        int frame;
        bool busy;
        int container;
    };
    // The first case fails on the wait frame alone and the last on the guard alone; only the
    // middle one meets both and moves the container from 2 to the view on 5.
    for (const Case& k : {Case{1, false, 2}, Case{25, false, 5}, Case{25, true, 2}}) {
        Stage g(kEveryClickGuarded, [](rt::Registry& r) {
            r.bind("door", viewOpener({.view = "view", .waitFrame = 25, .guard = Guard::Container,
                                       .run = {.stops = {30}}}));
        });
        EXPECT_EQ(g.obj("door").frame(), 1);
        g.ticks(2);
        EXPECT_EQ(g.obj("door").frame(), 1) << "frame 1 stops";
        // The door's hit area covers all its frames, so a tap on frame 1 does arrive and is
        // refused by the wait frame, not missed.
        g.obj("door").gotoAndStop(k.frame);
        // The guard flag is set in every case, false as well as true, so the result never hangs on
        // how an unset flag is read.
        g.ctr().set("busy", k.busy);
        g.tap("door");
        EXPECT_EQ(g.ctr().frame(), k.container) << "frame " << k.frame << (k.busy ? ", busy" : "");
        // Opening the view moves the container only; the door itself stays on the frame it was
        // tapped on.
        EXPECT_EQ(g.obj("door").frame(), k.frame);
    }
}

TEST(SnowBlocks, TheSkaterSetsTheKidGoingWhereItIsShownAndRaisesItsFlagEither) {
    // The kid exists on container frame 2 only. In room 4 the success finds no kid to drive and
    // must still take the item and raise the flag, without a diagnostic, which the stage's
    // destructor checks.
    for (int room : {2, 4}) {
        Stage g([](rt::Registry& r) {
            r.bind("skater",
                   wantingCharacter(kStage, {.take = {.flag = "aup",
                                                      .icon = "objecta",
                                                      .setsFlag = "skaterdone",
                                                      .drives = {{.steps = 2,
                                                                  .path = "kid",
                                                                  .frame = 3,
                                                                  .plays = true,
                                                                  .ifShown = true}}},
                                             .backOnRefusal = true}));
        });
        g.ctr().gotoAndStop(room);
        g.ticks(1);
        if (room == 2) {
            EXPECT_EQ(g.ctr().at("kid").frame(), 2) << "a new kid waits";
        }
        g.hold();
        g.tap("skater");
        g.ticks(1);
        EXPECT_EQ(g.obj("skater").frame(), 3) << "room " << room;
        EXPECT_TRUE(g.ctr().isTrue("skaterdone"));
        EXPECT_EQ(g.icon().frame(), 1);
        if (room == 2) {
            EXPECT_EQ(g.ctr().at("kid").frame(), 3);
            // Sent to frame 3 and set playing, the kid reaches 5 after two more ticks. One merely
            // placed on 3 would still be there.
            g.ticks(2);
            EXPECT_EQ(g.ctr().at("kid").frame(), 5) << "it plays on";
        }
        // Shown anew after the success, the kid goes straight to its loop, and repeats it.
        g.ctr().gotoAndStop(4);
        // Frame 4 has no kid, so coming back to 2 creates a new one on its first frame. One tick
        // brings it to its waiting frame, where the flag already set sends it on to 10.
        g.ctr().gotoAndStop(2);
        g.ticks(1);
        EXPECT_EQ(g.ctr().at("kid").frame(), 10);
        // Ten ticks run from 10 to 20, and frame 20 returns to 10 within the same tick.
        g.ticks(10);
        EXPECT_EQ(g.ctr().at("kid").frame(), 10);
    }
}

TEST(SnowBlocks, AGuardedCountedPickupCountsOnlyWhileTheGuardIsOpen) {
    for (bool busy : {true, false}) {
        Stage g(kEveryClickGuarded, [](rt::Registry& r) {
            r.bind("coin", countedPickup({.counter = "objectcoin", .guard = Guard::Container}));
        });
        g.ctr().set("busy", busy);
        g.tap("coin");
        g.ticks(1);
        // The counter starts on frame 1 with nothing counted, so one coin shows as frame 2 and a
        // click held back by the guard leaves it on 1.
        EXPECT_EQ(g.ctr().at("inventoryg.objects.objectcoin").frame(), busy ? 1 : 2);
    }
}

}  // namespace
