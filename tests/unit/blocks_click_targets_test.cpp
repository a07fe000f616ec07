// Item targets that test in their click handler (stopping on a success frame, playing from it, or
// playing on and using the item up on a later frame), a tool that a target leaves in the inventory, and
// an item test on a frame that a clip reaches by its own run.
#include <gtest/gtest.h>

#include <string>

#include "blocks_chain_fixture.h"
#include "stages/common/container_run.h"
#include "stages/common/item_target.h"

namespace {

const char* kPile = R"(
  "pile": {"frames": 12, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]})";
const char* kPileRoom = R"({"name": "pile", "class": "pile", "frame": 1, "depth": 1, "rect": [0, 0]})";

struct ClickCase {
    const char* name;
    bool held;
    game::Success success;
    int takeFrame;
    int frameAtClick;  // right after the click
    int iconAtClick;   // the tool's icon then
    int frameAfter;    // three ticks later
};

TEST(ClickTarget, TakesAtTheClickOrLaterAndGoesOnAsItSays) {
    const ClickCase cases[] = {
        {"stops on its success frame", true, game::StopAt{5}, 0, 5, 1, 5},
        {"plays from its success frame", true, game::PlayFrom{4}, 0, 4, 1, 5},
        {"plays on, taking the item on frame 2", true, game::PlayOn{}, 2, 1, 2, 4},
        {"nothing without the item", false, game::PlayFrom{4}, 0, 1, 2, 1},
    };
    for (const ClickCase& k : cases) {
        SCOPED_TRACE(k.name);
        chain_fixture::Room g(kPile, kPileRoom);
        rt::Behaviour b = game::itemTarget(chain_fixture::kStage, {.take = {.flag = "toolup", .icon = "tool"},
                                                                   .testAt = game::TestAt::Click,
                                                                   .success = k.success,
                                                                   .takeFrame = k.takeFrame,
                                                                   .run = {.stops = {5, 12}}});
        g.registry.bind("pile", b);
        g.start();
        g.at("box.inventoryg.objects.tool").gotoAndStop(2);
        g.at("box.inventoryg").gotoAndStop(3);
        g.root().set("toolup", k.held);
        g.release("box.scene1.pile.playnowbutton");
        EXPECT_EQ(g.at("box.scene1.pile").frame(), k.frameAtClick);
        EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), k.iconAtClick);
        g.ticks(3);
        EXPECT_EQ(g.at("box.scene1.pile").frame(), k.frameAfter);
        EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), k.held ? 1 : 2);
        EXPECT_EQ(g.at("box.inventoryg").frame(), k.held ? 1 : 3);
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

const char* kBonnet = R"(
  "bonnet": {"frames": 12, "labels": {"open": 10}, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]})";

TEST(ItemTarget, ATargetThatKeepsTheToolLeavesItsIconShownButDeselectsIt) {
    chain_fixture::Room g(kBonnet, R"({"name": "bonnet", "class": "bonnet", "frame": 1, "depth": 1, "rect": [0, 0]})");
    g.registry.bind("bonnet", game::itemTarget(chain_fixture::kStage,
                                               {.take = {.flag = "toolup", .icon = "tool", .keepsTool = true},
                                                .run = {.stops = {12}, .back = {{9, 1}}}}));
    g.start();
    g.at("box.inventoryg.objects.tool").gotoAndStop(2);
    g.at("box.inventoryg").gotoAndStop(3);
    g.root().set("toolup", true);
    g.release("box.scene1.bonnet.playnowbutton");
    g.ticks(3);
    EXPECT_EQ(g.at("box.scene1.bonnet").frame(), 12);
    EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), 2);
    EXPECT_EQ(g.at("box.inventoryg").frame(), 1);
    EXPECT_TRUE(g.root().isFalse("toolup"));
    EXPECT_TRUE(g.diagnostics.empty());
}

// A pump-like clip: frame 1 waits, a run from frame 2 reaches the test on frame 3; a success plays from
// "fill" (6) to the stop on 8, a failure runs on to frame 5, which sends it back to frame 2.
const char* kPump = R"(
  "pump": {"frames": 8, "labels": {"fill": 6}})";

TEST(ItemTest, TestsOnTheFrameItsClipRunsInto) {
    for (bool held : {true, false}) {
        SCOPED_TRACE(held);
        chain_fixture::Room g(kPump, R"({"name": "pump", "class": "pump", "frame": 1, "depth": 1, "rect": [0, 0]})");
        rt::Behaviour b = game::runClip({.stops = {1, 2, 8}, .back = {{5, 2}}});
        game::addItemTest(b, chain_fixture::kStage, 3, {.take = {.flag = "toolup", .icon = "tool"},
                                                        .testSound = {.name = "splat"},
                                                        .success = game::PlayFrom{"fill"}});
        g.registry.bind("pump", b);
        g.start();
        g.at("box.inventoryg.objects.tool").gotoAndStop(2);
        g.at("box.inventoryg").gotoAndStop(3);
        g.root().set("toolup", held);
        g.runtime->perform([&](rt::Clip&) { g.at("box.scene1.pump").gotoAndPlay(3); });
        EXPECT_EQ(g.at("box.scene1.pump").frame(), held ? 6 : 3);
        EXPECT_EQ(g.played("splat"), 1);
        g.ticks(3);
        EXPECT_EQ(g.at("box.scene1.pump").frame(), held ? 8 : 2);
        EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), held ? 1 : 2);
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

}  // namespace
