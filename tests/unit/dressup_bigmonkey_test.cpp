// The big monkey's kind and hat decisions, the monkey choice's restore and the splash reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/kinds.h"
#include "shell/numbering.h"
#include "game_fixture.h"

namespace {

using testing_game::WholeGame;

// The fixture's at() dereferences what find() returns without a check, so each step of this path
// must name a clip that exists when a test reads it.
constexpr const char* kHat = "mastermonkey.hatlayer.head.brow.hatpin.hat";

// A new big monkey: GameRoot leaves the frames that show it and comes back to the title.
void newBigMonkey(rt::Clip& root) {
    root.gotoAndStop(1);
    root.gotoAndStop(2);
}

// Each row sets several flags at once to show which one wins. largemonkey with babymonkey gives
// kind frame 3, babymonkey's own, whichever order the flags are set in. Hat NN rests on frame NN +
// 1, so hat05 with hat12 gives 13, and no hat leaves frame 1.
TEST(BigMonkey, NewMonkeyShowsTheLastTrueKindAndHighestTrueHat) {
    struct Case {
        std::vector<const char*> flags;
        int kindFrame;
        int hatFrame;
    };
    const Case cases[] = {
        {{}, 1, 1},
        {{"toddlermonkey", "grandmamonkey"}, 7, 1},
        {{"largemonkey", "babymonkey"}, 3, 1},
        {{"girlmonkey", "hat01"}, 5, 2},
        {{"oldmonkey", "hat05", "hat12"}, 4, 13},
        {{"hat30"}, 1, 31},
    };
    WholeGame g;
    rt::Clip& root = g.launch();
    for (const Case& c : cases) {
        // One game serves all the rows, so flags left true by the row before would otherwise take
        // part in this one's decision.
        for (const game::Kind& k : game::kKinds) root.set(k.flag, rt::Value{});
        for (int k = 1; k <= game::kHats; ++k) root.set(game::hatFlag(k), false);
        for (const char* f : c.flags) root.set(f, true);
        // The flags must stand before this call, since the hat is decided as its clip is created.
        newBigMonkey(root);
        EXPECT_EQ(g.at("mastermonkey").frame(), c.kindFrame) << c.flags.size();
        EXPECT_EQ(g.at(kHat).frame(), c.hatFrame) << c.flags.size();
        EXPECT_EQ(g.at("mastermonkey.sadmonkey").frame(), 1);
    }
}

TEST(BigMonkey, AHatChosenLaterShowsOnlyAfterTheHatChoiceReplays) {
    WholeGame g;
    rt::Clip& root = g.launch();
    root.gotoAndStop("splash");
    // Set after the splash has run, so that the big monkey already exists without a hat.
    root.set("hat20", true);
    EXPECT_EQ(g.at(kHat).frame(), 1) << "a hat clip decides only when it is created";
    root.gotoAndStop("monkeychoice");
    EXPECT_EQ(g.at(kHat).frame(), 1);
    root.gotoAndStop("hatchoice");
    g.tick();
    EXPECT_EQ(root.frame(), 36);
    // Hat 20 shows on frame 20 + 1.
    EXPECT_EQ(g.at(kHat).frame(), 21);
}

TEST(SplashReset, ClearsKindAndFirstSixteenHatsAndQuietsTheBigMonkey) {
    WholeGame g;
    rt::Clip& root = g.launch();
    root.set("boymonkey", true);
    root.set("hat05", true);
    root.set("hat20", true);
    // Moved off frame 1 first, so that finding it there after the splash proves a reset.
    g.at("mastermonkey.sadmonkey").gotoAndStop(9);
    root.gotoAndStop("splash");

    // No tick has run yet: these checks hold as soon as gotoAndStop returns.
    EXPECT_EQ(g.at("mastermonkey.sadmonkey").frame(), 1);
    EXPECT_FALSE(g.at("mastermonkey").pointerEnabled());
    EXPECT_FALSE(g.at("inventory").visible());
    EXPECT_FALSE(g.at("inventory").pointerEnabled());
    EXPECT_TRUE(root.isFalse("boymonkey"));
    EXPECT_TRUE(root.isFalse("hat05"));
    // The test never sets hat16 or hat17, so the pair marks the edge of the reset: 16 is written
    // false, 17 stays unset.
    EXPECT_TRUE(root.isFalse("hat16"));
    EXPECT_TRUE(root.isTrue("hat20"));
    EXPECT_TRUE(root.get("hat17").isUnset());
    EXPECT_TRUE(root.isFalse("busy"));
    EXPECT_TRUE(root.isFalse("objectup"));

    // The drag inventory plays on from its frame 1 to rest on frame 2, its cross hidden, its pop unplayed.
    EXPECT_FALSE(g.at("inventory.cross").visible());
    EXPECT_EQ(g.at("inventory").get("mySplat").string(), "pop");
    g.tick(3);
    EXPECT_EQ(g.at("inventory").frame(), 2);
    // Searches the whole log since launch, after the ticks that bring the inventory to rest.
    for (const auto& e : g.svc->log.entries) EXPECT_NE(e.what, "pop");
}

TEST(MonkeyChoice, RestoresTheChosenKindOnEachVisit) {
    struct Case {
        const char* flag;
        // The circle and the big monkey number the kinds differently: oldmonkey is 3 on one and 4
        // on the other.
        int circleFrame;
        int kindFrame;
    };
    const Case cases[] = {
        {"largemonkey", 1, 1}, {"girlmonkey", 2, 5}, {"oldmonkey", 3, 4},  {"toddlermonkey", 4, 2},
        {"babymonkey", 5, 3},  {"boymonkey", 6, 6},  {"grandmamonkey", 7, 7},
    };
    WholeGame g;
    rt::Clip& root = g.launch();
    root.gotoAndStop("splash");
    for (const Case& c : cases) {
        // Leaving for the menu makes each row a fresh entry to monkeychoice.
        root.gotoAndStop("menu");
        // Compares text, not pointers, and leaves just the row's flag true.
        for (const game::Kind& k : game::kKinds) root.set(k.flag, std::string(k.flag) == c.flag);
        root.gotoAndStop("monkeychoice");
        EXPECT_EQ(g.at("monkeychoicecirle").frame(), c.circleFrame) << c.flag;
        EXPECT_EQ(g.at("mastermonkey").frame(), c.kindFrame) << c.flag;
        EXPECT_TRUE(root.isTrue(c.flag));
    }
}

}  // namespace
