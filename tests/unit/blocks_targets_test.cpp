// Item targets, the two-item door, wanting characters with their refusal and the stage finale.
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks_fixture.h"

namespace {

using blocks_test::Stage;

// One selection to try on a target that wants objecta. The icons in selected are picked in order,
// and takes says whether the target must accept. The name becomes the suffix of a gtest name, so
// it must be unique and hold no spaces or punctuation.
struct TakeCase {
    const char* name;
    std::vector<const char*> selected;
    bool takes;
};

// Both suites below run over this table. The last row selects objectb after objecta and still
// expects a take, so a later selection must not cancel the earlier one.
const std::vector<TakeCase> kTakeCases = {
    {"nothingSelected", {}, false},
    {"otherItem", {"objectb"}, false},
    {"rightItem", {"objecta"}, true},
    {"rightThenOther", {"objecta", "objectb"}, true},
};

// With its item the target empties the icon and closes the bag (which clears every flag);
// without it nothing of the inventory changes.
void expectTaken(Stage& g, const TakeCase& k, int bagBefore) {
    // Matters only on refusal, where bup must still be as the selection left it; a take clears
    // both flags whatever was selected.
    const bool otherSelected = std::find_if(k.selected.begin(), k.selected.end(), [](const char* s) {
                                   return std::string(s) == "objectb";
                               }) != k.selected.end();
    if (k.takes) {
        EXPECT_EQ(g.icon("objecta").frame(), 1);
        EXPECT_EQ(g.bag().frame(), 1);
        EXPECT_TRUE(g.root().isFalse("aup"));
        EXPECT_TRUE(g.root().isFalse("bup"));
    } else {
        // Frame 2 is expected even when nothing was selected: the icon shows that the item is
        // still there, not that it is picked.
        EXPECT_EQ(g.icon("objecta").frame(), 2);
        EXPECT_EQ(g.bag().frame(), bagBefore);
        EXPECT_EQ(g.root().isTrue("bup"), otherSelected);
    }
}

class BlocksItemTarget : public testing::TestWithParam<TakeCase> {};

// Both runs advance one frame a tick. A take is on the open label after the first tick, reaches 38
// after 17 more, then 39, and rests on 45 after the last 6. A refusal goes from 2 to 19 in the
// same 17 ticks, and the next one returns it to 1.
TEST_P(BlocksItemTarget, OpensWithItsItemOrRattlesBackToFrame1) {
    const TakeCase& k = GetParam();
    Stage g;
    g.select(k.selected);
    const int bagBefore = g.bag().frame();
    // Drops whatever selecting logged, so the counts below cover only the click and what follows
    // it.
    g.svc.log.clear();
    g.release("scene.scene1.target.playnowbutton");
    g.ticks(1);
    // The rattle is expected on a take as well as on a refusal, so it cannot tell them apart; the
    // label and frames do.
    EXPECT_EQ(g.played("rattle"), 1);
    expectTaken(g, k, bagBefore);
    EXPECT_EQ(g.obj("target").currentLabel(), k.takes ? "open" : "");
    g.ticks(17);
    EXPECT_EQ(g.obj("target").frame(), k.takes ? 38 : 19);
    g.ticks(1);  // the failure run's last frame sends it back
    if (!k.takes) {
        EXPECT_EQ(g.obj("target").frame(), 1);
        EXPECT_FALSE(g.obj("target").playing());
        return;
    }
    g.ticks(6);
    EXPECT_EQ(g.obj("target").frame(), 45);
    EXPECT_FALSE(g.obj("target").playing());
    EXPECT_EQ(g.played("unlock"), 1);
}

INSTANTIATE_TEST_SUITE_P(Targets, BlocksItemTarget, testing::ValuesIn(kTakeCases),
                         [](const auto& tc) { return std::string(tc.param.name); });

class BlocksWantingCharacter : public testing::TestWithParam<TakeCase> {};

// The character branches at once: frame 2 holds the refusal, frame 3 the success. Only success may
// raise saves, from 0 to 1.
TEST_P(BlocksWantingCharacter, RefusesAndWaitsAgainOrTakesItAndEndsTheStage) {
    const TakeCase& k = GetParam();
    Stage g;
    g.select(k.selected);
    const int bagBefore = g.bag().frame();
    g.svc.log.clear();
    g.release("scene.scene1.char.playnowbutton");
    g.ticks(1);
    rt::Clip& c = g.obj("char");
    EXPECT_EQ(g.played("rattle"), 1);
    if (!k.takes) {
        EXPECT_EQ(c.frame(), 2);
        expectTaken(g, k, bagBefore);
        g.ticks(16);
        EXPECT_EQ(c.frame(), 1);  // the refusal clip's last frame
        EXPECT_FALSE(c.playing());
        EXPECT_EQ(g.root().get("saves").number(), 0);
        return;
    }
    EXPECT_EQ(c.frame(), 3);
    EXPECT_EQ(g.played("screw"), 1);
    expectTaken(g, k, bagBefore);
    g.ticks(10);
    EXPECT_EQ(c.frame(), 4);  // the stand-up clip played it on
    EXPECT_EQ(g.at("mastermonkey.sadmonkey").frame(), 5);
    EXPECT_EQ(g.at("celebrations").frame(), 2);
    EXPECT_EQ(g.root().get("saves").number(), 1);
    // Further ticks show that it rests on frame 4 and does not play on.
    g.ticks(5);
    EXPECT_EQ(c.frame(), 4);
}

INSTANTIATE_TEST_SUITE_P(Targets, BlocksWantingCharacter, testing::ValuesIn(kTakeCases),
                         [](const auto& tc) { return std::string(tc.param.name); });

// The finale is called directly, so the pose and the save are there before any tick, while the
// overlay leaves frame 1 only on the next one and then stays on 2.
TEST(BlocksFinale, APlayedOverlayArrivesOneTickLater) {
    Stage g;
    game::runFinale(g.root(), 1, {.pose = 7, .overlay = game::Overlay::Play});
    EXPECT_EQ(g.at("mastermonkey.sadmonkey").frame(), 7);
    EXPECT_EQ(g.at("celebrations").frame(), 1);
    EXPECT_EQ(g.root().get("saves").number(), 1);
    g.ticks(1);
    EXPECT_EQ(g.at("celebrations").frame(), 2);
    g.ticks(3);
    EXPECT_EQ(g.at("celebrations").frame(), 2);
}

// The steps share one stage and must keep their order: the second item is tried on frame 38, which
// the door reaches only after taking the first, 13 ticks on from frame 25.
TEST(BlocksTwoItemDoor, TakesTheFirstItemThenTheSecondOnItsOpenFrame) {
    Stage g;
    rt::Clip& door = g.obj("twodoor");
    // Without the first item it rattles back to frame 1.
    g.release("scene.scene1.twodoor.playnowbutton");
    g.ticks(14);
    EXPECT_EQ(door.frame(), 1);
    EXPECT_EQ(g.played("rattle"), 1);

    g.select({"objecta"});
    g.release("scene.scene1.twodoor.playnowbutton");
    g.ticks(1);
    EXPECT_EQ(door.frame(), 25);
    EXPECT_EQ(g.played("unlock"), 1);
    EXPECT_TRUE(g.root().isFalse("aup"));
    g.ticks(13);
    EXPECT_EQ(door.frame(), 38);
    EXPECT_FALSE(door.playing());

    // Open, without the second item it steps back to frame 38, silently, as often as clicked.
    for (int i = 0; i < 2; ++i) {
        // The rattle from the first refusal is still logged and would make the sum below 1.
        g.svc.log.clear();
        g.release("scene.scene1.twodoor.playnowbutton2");
        g.ticks(2);
        EXPECT_EQ(door.frame(), 38);
        EXPECT_EQ(g.played("rattle") + g.played("lit"), 0);
    }
    g.select({"objectb"});
    g.release("scene.scene1.twodoor.playnowbutton2");
    g.ticks(1);
    EXPECT_EQ(door.frame(), 39);
    EXPECT_EQ(g.icon("objectb").frame(), 1);
    EXPECT_EQ(g.bag().frame(), 1);
    g.ticks(1);
    EXPECT_EQ(door.frame(), 40);
    EXPECT_EQ(g.played("lit"), 1);
}

}  // namespace
