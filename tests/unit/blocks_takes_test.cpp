// How targets end a take: a tool that stays, a take in the click that plays on, a success that stops
// on its label; a character whose success shows a new item; a tiny monkey that says nothing; a reaction
// that sets its parent on a labelled frame.
#include <gtest/gtest.h>

#include <string>

#include "blocks_chain_fixture.h"
#include "blocks_fixture.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/item_target.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/tiny_monkey.h"
#include "stages/common/wanting_character.h"

namespace {

using namespace game;

const char* kSpot = R"(
  "spot": {"frames": 45, "labels": {"unlock": 10},
           "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]})";
const char* kSpotRoom = R"({"name": "spot", "class": "spot", "frame": 1, "depth": 1, "rect": [0, 0]})";

struct Room : chain_fixture::Room {
    using chain_fixture::Room::Room;
    // The item (the tool) selected: its flag true, its icon shown, the inventory on its item-held frame.
    void select(const std::string& item) {
        root().set(item + "up", true);
        at("box.inventoryg.objects." + item).gotoAndStop(2);
        at("box.inventoryg").gotoAndStop(3);
    }
    rt::Clip& obj(const std::string& name) { return at("box.scene1." + name); }
    int icon(const std::string& name) { return at("box.inventoryg.objects." + name).frame(); }
};

TEST(TargetTakes, AToolStaysATakeInTheClickPlaysOnASuccessMayStopOnItsLabel) {
    struct Case {
        const char* name;
        ItemTarget target;
        bool held;        // the tool selected; otherwise another item
        int frameAtOnce;  // of the target, right after the release
        int frameLater;   // one tick later
        bool playing;     // after that tick
        int iconFrame;    // of the item's icon: 2 while it stays
    } cases[] = {
        {"a tested tool stays",
         {.take = {.flag = "toolup", .icon = "tool", .keepsTool = true}, .success = PlayFrom{"unlock"}},
         true, 1, 10, true, 2},
        {"a tool taken in the click stays and the target plays from its frame",
         {.take = {.flag = "toolup", .icon = "tool", .keepsTool = true}, .testAt = TestAt::Click,
          .success = PlayFrom{2}},
         true, 2, 3, true, 2},
        {"a click take plays on from frame 1",
         {.take = {.flag = "toolup", .icon = "tool"}, .testAt = TestAt::Click, .success = PlayOn{}},
         true, 1, 2, true, 1},
        {"a click take without the item does nothing",
         {.take = {.flag = "toolup", .icon = "tool"}, .testAt = TestAt::Click, .success = PlayOn{}},
         false, 1, 1, false, 2},
        {"a success that stops on its label",
         {.take = {.flag = "toolup", .icon = "tool"}, .success = StopAt{"unlock"}}, true, 1, 10, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Room g(kSpot, kSpotRoom);
        g.registry.bind("spot", itemTarget(chain_fixture::kStage, k.target));
        g.start();
        g.at("box.inventoryg.objects.tool").gotoAndStop(2);
        g.select(k.held ? "tool" : "item");
        g.release("box.scene1.spot.playnowbutton");
        EXPECT_EQ(g.obj("spot").frame(), k.frameAtOnce);
        g.ticks(1);
        EXPECT_EQ(g.obj("spot").frame(), k.frameLater);
        EXPECT_EQ(g.obj("spot").playing(), k.playing);
        EXPECT_EQ(g.icon("tool"), k.iconFrame);
        // A take closes the inventory, which drops every selection; without the tool the other item
        // stays selected.
        EXPECT_EQ(g.at("box.inventoryg").frame(), k.held ? 1 : 3);
        EXPECT_FALSE(g.root().isTrue("toolup"));
        EXPECT_EQ(g.root().isTrue("itemup"), !k.held);
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

const char* kCricket = R"(
  "cricket": {"frames": 3, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"class": "hops", "frame": 2, "depth": 2, "rect": [0, 0]}]},
  "hops": {"frames": 6})";

TEST(CharacterGives, TheSuccessFrameShowsTheNewItemOnlyWithTheOldOne) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "the jar held" : "nothing held");
        Room g(kCricket, R"({"name": "cricket", "class": "cricket", "frame": 1, "depth": 1, "rect": [0, 0]})");
        g.registry.bind("cricket", wantingCharacter(chain_fixture::kStage,
                                                    {.take = {.flag = "itemup", .icon = "item"},
                                                     .success = Gives{.frame = 3, .icon = "gift"}}));
        g.registry.bind("hops", refusalClip({.endFrame = 6}));
        g.start();
        g.at("box.inventoryg.objects.item").gotoAndStop(2);
        if (held) g.select("item");
        g.release("box.scene1.cricket.playnowbutton");
        g.ticks(1);
        EXPECT_EQ(g.obj("cricket").frame(), held ? 3 : 2);
        EXPECT_EQ(g.icon("item"), held ? 1 : 2);
        EXPECT_EQ(g.icon("gift"), held ? 2 : 1);
        EXPECT_EQ(g.at("box.inventoryg.circleflash").frame(), held ? 2 : 1);
        g.ticks(6);
        // Refused, it hops back to frame 1; caught, it stays taken.
        EXPECT_EQ(g.obj("cricket").frame(), held ? 3 : 1);
        EXPECT_FALSE(g.obj("cricket").playing());
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

TEST(TinyMonkeySilent, AFindStepsTheCounterAndFlashesWithoutAVoice) {
    const StageConventions& s = blocks_test::kStage;
    blocks_test::Stage g({{"monkey", tinyMonkey(s, {})}});
    g.release("scene.scene1.monkey.playnowbutton");
    g.ticks(1);
    EXPECT_EQ(g.obj("monkey").frame(), 2);
    EXPECT_EQ(g.icon("objectminimonkey").frame(), 2);
    EXPECT_EQ(g.played("ding2"), 1);
    EXPECT_EQ(g.svc.log.entries.size(), 1u);  // the flash's chime, and no voice
    EXPECT_TRUE(g.diagnostics.empty());
}

const char* kBoat = R"(
  "boat": {"frames": 5, "labels": {"stop": 4},
           "children": [{"class": "towater", "frame": 3, "depth": 1, "rect": [0, 0]}]},
  "towater": {"frames": 6})";

TEST(ReactionToLabel, TheReactionSetsItsParentOnTheLabelAndStopsIt) {
    Room g(kBoat, R"({"name": "boat", "class": "boat", "frame": 1, "depth": 1, "rect": [0, 0]})");
    g.registry.bind("boat", runClip({.stops = {1, 3}}));
    g.registry.bind("towater", refusalClip({.endFrame = 6, .label = "stop"}));
    g.start();
    g.runtime->perform([&](rt::Clip&) { g.obj("boat").gotoAndStop(3); });
    g.ticks(4);
    EXPECT_EQ(g.obj("boat").frame(), 3);
    g.ticks(1);
    EXPECT_EQ(g.obj("boat").frame(), 4);
    EXPECT_FALSE(g.obj("boat").playing());
    g.ticks(3);
    EXPECT_EQ(g.obj("boat").frame(), 4);
    EXPECT_TRUE(g.diagnostics.empty());
}

}  // namespace
