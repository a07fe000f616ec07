// The stage inventory, its item icons, the counter icon and the inventory flash.
#include <gtest/gtest.h>

#include "blocks_fixture.h"

namespace {

using blocks_test::Stage;

struct FlagCase {
    const char* name;
    bool guardOpen;
    std::vector<const char*> steps;  // "open", "a", "b", "close", "bag3" (the inventory sent to frame 3)
    const char* aup;
    const char* bup;
    int bagFrame;
    int pops;
};

class BlocksHeldItemFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(BlocksHeldItemFlags, FollowTheSelectionRules) {
    const FlagCase& k = GetParam();
    Stage g;
    EXPECT_EQ(g.root().get("aup").text(), "false");  // frame 1 assigns every flag of its list
    if (!k.guardOpen) g.root().set("objectup", true);
    g.icon("objecta").gotoAndStop(2);
    g.icon("objectb").gotoAndStop(2);
    for (const std::string step : k.steps) {
        if (step == "open") {
            g.release("scene.inventoryg.playnowbutton");
            g.ticks(1);
        } else if (step == "close") {
            g.release("scene.inventoryg.playnowbutton2");
        } else if (step == "bag3") {
            g.bag().gotoAndStop(3);
        } else {
            g.release("scene.inventoryg.objects.object" + step + ".playnowbutton");
        }
    }
    EXPECT_EQ(g.root().get("aup").text(), k.aup);
    EXPECT_EQ(g.root().get("bup").text(), k.bup);
    EXPECT_EQ(g.bag().frame(), k.bagFrame);
    EXPECT_EQ(g.played("pop"), k.pops);
    EXPECT_EQ(g.icon("objecta").frame(), 2);  // selecting never moves an icon
}

INSTANTIATE_TEST_SUITE_P(
    Inventory, BlocksHeldItemFlags,
    testing::Values(FlagCase{"open", true, {"open"}, "false", "false", 2, 1},
                    FlagCase{"select", true, {"open", "a"}, "true", "false", 3, 2},
                    FlagCase{"selectAnother", true, {"open", "a", "b"}, "true", "true", 3, 2},
                    FlagCase{"closeDropsBoth", true, {"open", "a", "b", "close"}, "false", "false", 1, 2},
                    FlagCase{"closeFromOpen", true, {"open", "close"}, "false", "false", 1, 1},
                    FlagCase{"guardShutOpen", false, {"open"}, "false", "false", 1, 0},
                    FlagCase{"guardShutSelect", false, {"a"}, "false", "false", 1, 0},
                    // The item-held frame has its own sound even when frame 2 never ran.
                    FlagCase{"itemHeldFirst", true, {"bag3"}, "false", "false", 3, 1}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(BlocksInventory, AnUnsetGuardFlagKeepsTheBagShut) {
    Stage g({{"GameRoot", blocks_test::root(false)}});
    g.release("scene.inventoryg.playnowbutton");
    g.ticks(2);
    EXPECT_EQ(g.bag().frame(), 1);
}

struct FlashCase {
    const char* name;
    int firstRun;        // ticks the first flash has run before the second action
    const char* second;  // "restart" (to frame 2 and play) or "play"
    int dings;
};

class BlocksInventoryFlash : public testing::TestWithParam<FlashCase> {};

TEST_P(BlocksInventoryFlash, RestartsOnlyWhenSentToFrame2) {
    const FlashCase& k = GetParam();
    Stage g;
    rt::Clip& flash = g.at("scene.inventoryg.circleflash");
    flash.gotoAndPlay(2);
    g.ticks(k.firstRun);
    if (std::string(k.second) == "restart")
        flash.gotoAndPlay(2);
    else
        flash.play();
    g.ticks(1);
    EXPECT_EQ(g.played("ding2"), k.dings);
    g.ticks(20);
    EXPECT_EQ(flash.frame(), 1);  // the flash runs out on its idle frame
    EXPECT_FALSE(flash.playing());
}

INSTANTIATE_TEST_SUITE_P(Inventory, BlocksInventoryFlash,
                         testing::Values(FlashCase{"restartUnderWay", 3, "restart", 2},
                                         FlashCase{"playUnderWay", 3, "play", 1},
                                         FlashCase{"playWhenIdle", 15, "play", 2}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// The look marks an icon as held while its flag is true: its selection names the flag and reaches
// GameRoot, where these stages keep it.
TEST(BlocksItemIcon, CountsAsHeldWhileItsFlagIsTrueOnGameRoot) {
    Stage g;
    for (auto [icon, flag] : {std::pair{"objecta", "aup"}, std::pair{"objectbone", "boneup"}}) {
        const rt::Selection* held = g.icon(icon).selection();
        ASSERT_TRUE(held) << icon;
        EXPECT_TRUE(held->held) << icon;
        EXPECT_EQ(held->member, flag);
        EXPECT_EQ(&g.icon(icon).up(held->steps), &g.root()) << icon;
    }
}

TEST(BlocksCounterIcon, CountsTenPiecesThenSetsTheDoneFlagOnce) {
    Stage g;
    rt::Clip& bones = g.icon("objectbone");
    bones.nextFrame();  // one bone: selectable already
    g.release("scene.inventoryg.objects.objectbone.playnowbutton");
    EXPECT_TRUE(g.root().isTrue("boneup"));
    for (int piece = 2; piece <= 9; ++piece) bones.nextFrame();
    EXPECT_EQ(bones.frame(), 10);
    EXPECT_FALSE(g.root().isTrue("bonesdone"));
    bones.nextFrame();
    EXPECT_EQ(bones.frame(), 11);
    EXPECT_TRUE(g.root().isTrue("bonesdone"));
    g.root().set("bonesdone", false);
    bones.nextFrame();
    bones.nextFrame();
    EXPECT_EQ(bones.frame(), 13);
    EXPECT_FALSE(g.root().isTrue("bonesdone"));  // the extra frames set nothing
}

TEST(BlocksPickup, ShowsItsIconAndFlashesWithoutOpeningTheBag) {
    for (auto show : {game::ShowIcon::Play, game::ShowIcon::GotoFrame2}) {
        Stage g({{"pickup", game::pickup(blocks_test::kStage, {.icon = "objecta", .show = show})}});
        g.release("scene.scene1.pickup.playnowbutton");
        g.ticks(1);
        EXPECT_EQ(g.obj("pickup").frame(), 2);
        EXPECT_EQ(g.played("ding2"), 1);
        EXPECT_EQ(g.icon("objecta").frame(), show == game::ShowIcon::Play ? 1 : 2);
        g.ticks(1);
        EXPECT_EQ(g.icon("objecta").frame(), 2);
        EXPECT_EQ(g.bag().frame(), 1);
        EXPECT_TRUE(g.root().isFalse("aup"));  // a pickup selects nothing
    }
}

// A flash played on from its resting frame 1 reaches frame 2, and its sound, one tick later.
TEST(BlocksPickup, TheFlashStartsOnFrame2OrPlaysOnFromWhereItStands) {
    for (auto flash : {game::Flash::FromFrame2, game::Flash::PlayOn}) {
        const bool later = flash == game::Flash::PlayOn;
        Stage g({{"pickup", game::pickup(blocks_test::kStage, {.guard = game::Guard::None, .icon = "objecta", .flash = flash, .pickedFrame = 2})}});
        g.release("scene.scene1.pickup.playnowbutton");
        g.ticks(1);
        EXPECT_EQ(g.icon("objecta").frame(), 2);
        EXPECT_EQ(g.played("ding2"), later ? 0 : 1);
        g.ticks(1);
        EXPECT_EQ(g.played("ding2"), 1);
        EXPECT_EQ(g.at("scene.inventoryg.circleflash").frame(), later ? 2 : 3);
    }
}

}  // namespace
