// The later stages' kinds of targets and pickups: a target that wants every piece of a counted item,
// one that uses a tool and leaves it in the inventory, a pickup whose item takes another item's slot, a
// counted piece that plays its counter on instead of stepping it, a door whose opening lets its
// neighbour out, and a character whose success raises a stage flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/conventions.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/pickup.h"
#include "stages/common/scene_container.h"
#include "stages/common/wanting_character.h"
#include "container_stage.h"

namespace {

using namespace game;

// In the target clips the refusal run lies before the success label. The shopkeeper plays 2 to 12
// and is sent back to 1 from 13, while success starts at `done` on 14; planks pair 9 with 10 and
// the door 10 with 11. These numbers must match the `back` and `stops` entries in bindStage. The
// second `note` lies inside `crate` and has a class of its own, so one instance name reaches two
// kinds of pickup.
const std::string kStage = testing_game::containerStageJson(
    R"("rattlewav": 0.5, "crash": 0.5)",
    {{"objectdollars", "dollars", 4}, {"objectbat", "baticon"}, {"objectball", "ballicon"}}, R"(
  "holder": {"children": [
    {"name": "shopkeeper", "class": "shopkeeper", "frame": 1, "depth": 1},
    {"name": "planks", "class": "planks", "frame": 1, "depth": 2},
    {"name": "note", "class": "note", "frame": 1, "depth": 3},
    {"name": "crate", "class": "crate", "frame": 1, "depth": 4},
    {"name": "ball", "class": "ball", "frame": 1, "depth": 5},
    {"name": "man", "class": "man", "frame": 1, "depth": 6},
    {"name": "door", "class": "door", "frame": 1, "depth": 7},
    {"name": "dude", "class": "dude", "frame": 1, "depth": 8}]},
  "door": {"frames": 23, "labels": {"open": 11}, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "dude": {"frames": 3},
  "man": {"frames": 4, "labels": {"done": 3}, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "shopkeeper": {"frames": 20, "labels": {"done": 14},
                 "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "planks": {"frames": 22, "labels": {"break": 10},
             "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "note": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "crate": {"children": [{"name": "note", "class": "nestednote", "frame": 1, "depth": 1}]},
  "nestednote": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "ball": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]})");

// The tests read the stage flags back through `ctr()`, so this choice of conventions must keep
// them on the container.
constexpr const StageConventions& kConventions = kFlagsOnContainer;

// Behaviours are bound by class name, not instance name: `scene1.note` and `scene1.crate.note`
// share an instance name but get different bindings.
void bindStage(rt::Registry& r) {
    const StageConventions& s = kConventions;
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(s, {.frames = 2, .flagsFalse = {"dollarsdone"}}));
    r.bind("inv", stageInventory(s, {.heldFlags = {"dollarsup", "batup", "ballup"}}));
    // Frame 1 is the empty slot and frame 1 + n shows n pieces, so a count of 3 fills the icon's
    // four frames. `dollarsdone` must be spelled alike here, in the container's `flagsFalse` and
    // in the shopkeeper's `take`.
    r.bind("dollars", counterIcon(s, "dollarsup", {.doneFlag = "dollarsdone", .count = 3}));
    r.bind("baticon", itemIcon(s, {.flag = "batup"}));
    r.bind("ballicon", itemIcon(s, {.flag = "ballup"}));
    // Frame 13 ends the refusal just before `done`, so a refused run cannot slide into the success
    // frames; 20 is the last frame, where success rests.
    r.bind("shopkeeper", itemTarget(s, {.take = {.flag = "dollarsup",
                                                 .doneFlag = "dollarsdone",
                                                 .icon = "objectdollars"},
                                        .success = PlayFrom{"done"},
                                        .run = {.stops = {20}, .back = {{13, 1}}}}));
    // The crash sits on frame 12, past `break` on 10, so only a successful run reaches it.
    r.bind("planks", itemTarget(s, {.take = {.flag = "batup", .icon = "objectbat", .keepsTool = true},
                                    .testSound = {.name = kRattle},
                                    .success = PlayFrom{"break"},
                                    .run = {.stops = {22}, .sounds = {{12, "crash"}}, .back = {{9, 1}}}}));
    r.bind("note", countedPickup({.counter = "objectdollars"}));
    // Three parents lead up to the container: crate, scene1, then the container itself. The plain
    // note lies one level higher and uses the default depth.
    r.bind("nestednote", countedPickup({.counter = "objectdollars", .toContainer = 3, .playsCounter = true}));
    r.bind("ball", pickup(s, {.icon = "objectball", .empties = {"objectbat"}}));
    // No success action is given, so the door relies on the default one, which the door test
    // expects to land on the label `open`.
    r.bind("door", itemTarget(s, {.take = {.flag = "ballup",
                                           .icon = "objectball",
                                           .drives = {{.path = "dude", .frame = 3}}},
                                  .run = {.stops = {23}, .back = {{10, 1}}}}));
    r.bind("dude", testing_game::stopping(3));
    // `ticket` is deliberately absent from the container's `flagsFalse`, which lets the test tell
    // a flag that was never written from one set to false.
    r.bind("man", wantingCharacter(s, {.take = {.flag = "ballup", .icon = "objectball", .setsFlag = "ticket"},
                                       .success = StopAt{"done"},
                                       .backOnRefusal = true}));
}

struct Stage : testing_game::ContainerStage {
    Stage() : ContainerStage(kStage, bindStage) { start(); }
    // Runs at the end of each test scope, while the base class's diagnostics still exist, so tests
    // here need no check of their own. It must be an EXPECT, because gtest's ASSERT macros return
    // from the function and cannot be used in a destructor.
    ~Stage() { EXPECT_EQ(diagnostics, std::vector<std::string>{}); }
    // Paths given here start at the container, as they do for `frame` and `at`. The explicit
    // TestGame:: keeps the call from recursing into this overload.
    void release(const std::string& path) { TestGame::release("scene." + path); }
    // Holds an item by pressing buttons. The inventory's own button is pressed only while it
    // stands on frame 1, so an inventory already open is not pressed again. Callers put the icon
    // on a filled frame first.
    void select(const std::string& icon) {
        if (frame("inventoryg") == 1) release("inventoryg.playnowbutton");
        release("inventoryg.objects." + icon + ".playnowbutton");
    }
};

TEST(CountedItemTarget, TakesTheItemOnlyWithEveryPieceAndRunsItsRefusalOtherwise) {
    struct Case {
        int pieces;
        bool selected;
        bool takes;
    } cases[] = {{2, true, false}, {3, false, false}, {3, true, true}};
    for (const Case& k : cases) {
        Stage s;
        // Walks the counter through its frames one at a time, as collecting would, and ends on 1 +
        // pieces: two pieces leave it on 3, three on 4.
        for (int f = 2; f <= 1 + k.pieces; ++f) s.at("inventoryg.objects.objectdollars").gotoAndStop(f);
        if (k.selected) s.select("objectdollars");
        s.release("scene1.shopkeeper.playnowbutton");
        s.ticks();
        // One tick after the click a refusal has only reached frame 2, while a success has already
        // jumped to 14 and emptied the counter.
        EXPECT_EQ(s.frame("scene1.shopkeeper"), k.takes ? 14 : 2) << k.pieces << " pieces";
        EXPECT_EQ(s.frame("inventoryg.objects.objectdollars"), k.takes ? 1 : 1 + k.pieces);
        // Eleven ticks take a refusal from 2 to 13, which sends it to 1. A success needs only six,
        // from 14 to 20, and then has to stay there.
        s.ticks(11);
        EXPECT_EQ(s.frame("scene1.shopkeeper"), k.takes ? 20 : 1);
        EXPECT_FALSE(s.at("scene1.shopkeeper").playing());
    }
}

TEST(ToolTarget, UsesTheToolAndLeavesItShownButNoLongerSelected) {
    Stage s;
    s.at("inventoryg.objects.objectbat").gotoAndStop(2);
    s.select("objectbat");
    s.release("scene1.planks.playnowbutton");
    s.ticks();
    EXPECT_EQ(s.at("scene1.planks").currentLabel(), "break");
    // The bat's icon keeps its filled frame because of `keepsTool`; what ends is the selection,
    // seen in the closed inventory and the false flag.
    EXPECT_EQ(s.frame("inventoryg.objects.objectbat"), 2);
    EXPECT_EQ(s.frame("inventoryg"), 1);
    EXPECT_TRUE(s.ctr().isFalse("batup"));
    // From `break` on 10, twelve ticks reach the stop on 22 and cross the crash on 12 once.
    s.ticks(12);
    EXPECT_EQ(s.frame("scene1.planks"), 22);
    EXPECT_EQ(s.played("crash"), 1);
    EXPECT_EQ(s.played("rattlewav"), 1);
}

TEST(Pickup, AnItemThatTakesAnotherSlotEmptiesItWhetherOrNotItWasShown) {
    // With the bat shown, frame 1 proves that the slot was emptied; without it, emptying an empty
    // slot must change nothing and report nothing.
    for (bool batShown : {true, false}) {
        Stage s;
        if (batShown) s.at("inventoryg.objects.objectbat").gotoAndStop(2);
        s.release("scene1.ball.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame("inventoryg.objects.objectball"), 2);
        EXPECT_EQ(s.frame("inventoryg.objects.objectbat"), 1);
        EXPECT_EQ(s.frame("inventoryg.circleflash"), 2);
    }
}

TEST(CountedPickup, APieceThatPlaysItsCounterOnStepsItOneFrameATickLater) {
    Stage s;
    s.release("scene1.note.playnowbutton");
    s.ticks();
    EXPECT_EQ(s.frame("inventoryg.objects.objectdollars"), 2) << "stepped at once";
    s.release("scene1.crate.note.playnowbutton");
    s.ticks();
    EXPECT_EQ(s.frame("inventoryg.objects.objectdollars"), 2) << "played on, not yet advanced";
    // The counter was only set playing by the last click, so this tick moves it from 2 to 3. It
    // must then stop by itself, or it would run on to 4 and count a piece nobody picked up.
    s.ticks();
    EXPECT_EQ(s.frame("inventoryg.objects.objectdollars"), 3);
    EXPECT_FALSE(s.at("inventoryg.objects.objectdollars").playing());
}

TEST(WantingCharacter, ASuccessRaisesItsStageFlagAndARefusalLeavesItAndWaitsAgain) {
    Stage s;
    s.release("scene1.man.playnowbutton");
    s.ticks();
    // The refusal is over within one tick, since `backOnRefusal` returns the man to frame 1 with
    // no run to play out. The second press below relies on his being ready there.
    EXPECT_EQ(s.frame("scene1.man"), 1);
    EXPECT_TRUE(s.ctr().get("ticket").isUnset());
    s.at("inventoryg.objects.objectball").gotoAndStop(2);
    s.select("objectball");
    s.release("scene1.man.playnowbutton");
    s.ticks();
    EXPECT_EQ(s.at("scene1.man").currentLabel(), "done");
    EXPECT_TRUE(s.ctr().isTrue("ticket"));
    EXPECT_EQ(s.frame("inventoryg.objects.objectball"), 1);
}

TEST(ItemTarget, ASuccessSendsItsSiblingToItsFrameOnTheSameClickAndAFailureLeavesIt) {
    for (bool held : {false, true}) {
        Stage s;
        if (held) {
            s.at("inventoryg.objects.objectball").gotoAndStop(2);
            s.select("objectball");
        }
        s.release("scene1.door.playnowbutton");
        s.ticks();
        // The dude moves in the tick that opens the door, not when the door finishes on 23.
        EXPECT_EQ(s.frame("scene1.dude"), held ? 3 : 1);
        EXPECT_EQ(s.at("scene1.door").currentLabel(), held ? "open" : "");
        // Twelve ticks bring the opened door from 11 to exactly 23. A refused one gets from 2 to
        // 10 in eight, goes back to 1 and must still be there.
        s.ticks(12);
        EXPECT_EQ(s.frame("scene1.door"), held ? 23 : 1);
    }
}

}  // namespace
