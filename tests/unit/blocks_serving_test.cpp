// Room objects that serve more than once: an exchange that comes back to wait for the next item, and a
// socket that a step control moves on, taking one item at each of its test frames.
#include <gtest/gtest.h>

#include "blocks_chain_fixture.h"
#include "stages/common/item_target.h"
#include "stages/common/socket.h"
#include "stages/common/step_control.h"

namespace {

const char* kBarrel = R"(
  "barrel": {"frames": 29, "labels": {"open": 11}, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]})";

TEST(ServingExchange, FillsEachItemBroughtAndWaitsAgain) {
    chain_fixture::Room g(kBarrel, R"({"name": "barrel", "class": "barrel", "frame": 1, "depth": 1, "rect": [0, 0]})");
    g.registry.bind("barrel", game::itemTarget(chain_fixture::kStage,
                                               {.take = {.flag = "toolup", .icon = "tool"},
                                                .testSound = {.name = "splat", .afterTest = true},
                                                .success = game::Gives{.from = "open",
                                                                 .frame = 29,
                                                                 .icon = "gift",
                                                                 .playsIcon = true,
                                                                 .thenFrame = 1},
                                                .run = {.back = {{10, 1}}}}));
    g.start();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        g.at("box.inventoryg.objects.tool").gotoAndStop(2);
        g.at("box.inventoryg").gotoAndStop(3);
        g.root().set("toolup", true);
        g.release("box.scene1.barrel.playnowbutton");
        g.ticks(1);
        EXPECT_EQ(g.at("box.scene1.barrel").frame(), 11);
        EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), 1);
        g.ticks(18);
        // Back on frame 1, stopped, with the gift playing into view.
        EXPECT_EQ(g.at("box.scene1.barrel").frame(), 1);
        EXPECT_FALSE(g.at("box.scene1.barrel").playing());
        EXPECT_EQ(g.at("box.inventoryg.objects.gift").frame(), 1);
        g.ticks(1);
        EXPECT_EQ(g.at("box.inventoryg.objects.gift").frame(), 2);
        EXPECT_EQ(g.played("splat"), round);
        // The gift is used elsewhere before the next round.
        g.at("box.inventoryg.objects.gift").gotoAndStop(1);
    }
    // Without the item it splashes, runs its failure frames and comes back.
    g.release("box.scene1.barrel.playnowbutton");
    g.ticks(9);
    EXPECT_EQ(g.at("box.scene1.barrel").frame(), 1);
    EXPECT_EQ(g.at("box.inventoryg.objects.gift").frame(), 1);
    EXPECT_EQ(g.played("splat"), 3);
    EXPECT_TRUE(g.diagnostics.empty());
}

// A drinker: waits on 1, tests on 2, drinks on 3, waits on 4, tests on 5, is done on 6. The step control
// `offer` lies on the waiting frames only.
const char* kDrinker = R"(
  "offer": {"children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "drinker": {"frames": 6, "children": [
    {"name": "offer", "class": "offer", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "offer", "class": "offer", "frame": 4, "depth": 1, "rect": [0, 0]}]})";

void bindDrinker(rt::Registry& r, bool backOnRefusal) {
    rt::Behaviour b = game::steppedSocket(chain_fixture::kStage, {.flag = "toolup",
                                                                  .icon = "tool",
                                                                  .testFrames = {2, 5},
                                                                  .backOnRefusal = backOnRefusal});
    for (int f : {1, 3, 4, 6}) b.frame(f, [](rt::Clip& c) { c.stop(); });
    r.bind("drinker", b);
    r.bind("offer", game::stepControl({.form = game::StepForm::Parent, .sound = "", .startsHitArea = false}));
}

struct StepCase {
    const char* name;
    bool held;
    bool backOnRefusal;
    int frame;      // after the offer and two ticks
    int iconFrame;  // of the item's icon
};

TEST(SteppedSocket, TakesTheItemOnItsTestFrameAndWithoutItWaitsAgainOrStands) {
    const StepCase cases[] = {
        {"held", true, false, 3, 1},
        {"held, coming back when refused", true, true, 3, 1},
        {"not held: stands on its test frame", false, false, 2, 2},
        {"not held: back to waiting", false, true, 1, 2},
    };
    for (const StepCase& k : cases) {
        SCOPED_TRACE(k.name);
        chain_fixture::Room g(kDrinker, R"({"name": "drinker", "class": "drinker", "frame": 1, "depth": 1, "rect": [0, 0]})");
        bindDrinker(g.registry, k.backOnRefusal);
        g.start();
        g.at("box.inventoryg.objects.tool").gotoAndStop(2);
        g.at("box.inventoryg").gotoAndStop(3);
        g.root().set("toolup", k.held);
        g.release("box.scene1.drinker.offer.playnowbutton");
        g.ticks(2);
        EXPECT_EQ(g.at("box.scene1.drinker").frame(), k.frame);
        EXPECT_FALSE(g.at("box.scene1.drinker").playing());
        EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), k.iconFrame);
        // Refused and back on its waiting frame, it takes the item brought later.
        if (k.frame == 1) {
            g.root().set("toolup", true);
            g.release("box.scene1.drinker.offer.playnowbutton");
            g.ticks(2);
            EXPECT_EQ(g.at("box.scene1.drinker").frame(), 3);
        }
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

TEST(SteppedSocket, TakesOneItemAtEachTestFrame) {
    chain_fixture::Room g(kDrinker, R"({"name": "drinker", "class": "drinker", "frame": 1, "depth": 1, "rect": [0, 0]})");
    bindDrinker(g.registry, true);
    g.start();
    for (int wait : {1, 4}) {
        SCOPED_TRACE(wait);
        g.runtime->perform([&](rt::Clip&) { g.at("box.scene1.drinker").gotoAndStop(wait); });
        g.at("box.inventoryg.objects.tool").gotoAndStop(2);
        g.at("box.inventoryg").gotoAndStop(3);
        g.root().set("toolup", true);
        g.release("box.scene1.drinker.offer.playnowbutton");
        g.ticks(2);
        EXPECT_EQ(g.at("box.scene1.drinker").frame(), wait + 2);
        EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), 1);
        EXPECT_TRUE(g.root().isFalse("toolup"));
    }
    EXPECT_TRUE(g.diagnostics.empty());
}

}  // namespace
