// Cycling pieces, dial locks, fitted levers and check buttons.
#include <gtest/gtest.h>

#include "blocks_fixture.h"

namespace {

using blocks_test::Stage;

// `clicks` are made from the piece's first frame; `frame` and `flag` are what must hold after the
// last one.
struct PieceCase {
    const char* name;
    const char* piece;  // instance in the room holder
    int clicks;
    int frame;
    bool flag;
};

class BlocksCyclingPiece : public testing::TestWithParam<PieceCase> {};

// The flag is true exactly while the piece stands on its wanted frame.
TEST_P(BlocksCyclingPiece, HoldsItsFlagOnlyOnItsWantedFrame) {
    const PieceCase& k = GetParam();
    Stage g;
    const std::string piece = k.piece;
    // The flags live in different places: piece4 keeps its flag on the scene container, the other
    // two on the root. Looking in the wrong one would find the flag unset.
    const bool onContainer = piece == "piece4";
    const rt::Pointer input = piece == "clockhand" ? rt::Pointer::Press : rt::Pointer::Release;
    const char* flag = piece == "piece" ? "p1" : piece == "piece4" ? "p2" : "clock";
    for (int i = 0; i < k.clicks; ++i) {
        g.fire(input, "scene.scene1." + piece + ".playnowbutton");
        // Two ticks let a piece that runs on past its last stop get back to frame 1 before the
        // next click.
        g.ticks(2);
    }
    EXPECT_EQ(g.obj(piece).frame(), k.frame);
    rt::Clip& holder = onContainer ? g.scene() : g.root();
    EXPECT_EQ(holder.isTrue(flag), k.flag);
    // The clock hand turns silently; the other pieces sound once per click.
    EXPECT_EQ(g.played("screw"), piece == "clockhand" ? 0 : k.clicks);
}

// Both pieces repeat after 4 clicks and the clock hand after 12. So 3 and 7 clicks leave `piece`
// on its wanted frame 4, 1 and 5 leave piece4 on frame 2, and 12 bring the hand back to frame 1.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, BlocksCyclingPiece,
    testing::Values(PieceCase{"passThroughBeforeWanted", "piece", 2, 3, false},
                    PieceCase{"passThroughWanted", "piece", 3, 4, true},
                    PieceCase{"passThroughRunsOnToFrame1", "piece", 4, 1, false},
                    PieceCase{"passThroughFullCycle", "piece", 7, 4, true},
                    PieceCase{"containerFlagWanted", "piece4", 1, 2, true},
                    PieceCase{"containerFlagMovedAway", "piece4", 2, 3, false},
                    PieceCase{"containerFlagWrapped", "piece4", 5, 2, true},
                    PieceCase{"clockHandWanted", "clockhand", 9, 10, true},
                    PieceCase{"clockHandPast", "clockhand", 10, 11, false},
                    PieceCase{"clockHandRoundAgain", "clockhand", 12, 1, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(BlocksCyclingPiece, TheClockHandsFrame1ClearsAFlagLeftTrue) {
    Stage g;
    EXPECT_TRUE(g.root().isFalse("clock"));  // the new hand assigned it
    g.obj("clockhand").gotoAndStop(10);
    EXPECT_TRUE(g.root().isTrue("clock"));
    // The jump skips frames 11 and 12, so nothing on them can have cleared the flag.
    g.obj("clockhand").gotoAndStop(1);
    EXPECT_TRUE(g.root().isFalse("clock"));
}

struct LockCase {
    const char* name;
    std::vector<rt::Value> flags;
    bool open;
};

class BlocksDialLock : public testing::TestWithParam<LockCase> {};

TEST_P(BlocksDialLock, OpensOnlyWhenEveryFlagIsTrue) {
    const LockCase& k = GetParam();
    Stage g;
    // Value i goes to flag c(i+1), and a shorter list leaves the rest unset: two values set c1 and
    // c2 but not c3.
    for (size_t i = 0; i < k.flags.size(); ++i) g.scene().set("c" + std::to_string(i + 1), k.flags[i]);
    EXPECT_EQ(game::codeRight(g.scene(), {"c1", "c2", "c3"}), k.open);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, BlocksDialLock,
                         testing::Values(LockCase{"allTrue", {true, true, true}, true},
                                         LockCase{"oneFalse", {true, false, true}, false},
                                         LockCase{"oneUnset", {true, true}, false},
                                         LockCase{"noneSet", {}, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// The fixture's lever opens on p1 and p2 both true: the piece on frame 4 and piece4 on frame 2.
void setCode(Stage& g, bool right) {
    // Three clicks take the piece from frame 1 to 4, which makes p1 true. Call this once per
    // stage: three more clicks would carry the piece past frame 4 and on to frame 3, with p1
    // false.
    for (int i = 0; i < 3; ++i) {
        g.release("scene.scene1.piece.playnowbutton");
        g.ticks(2);
    }
    g.root().set("p2", right);
}

TEST(BlocksFittedLever, AWrongCodeReturnsToTheFittedFrameWithTheItemStillFitted) {
    Stage g;
    rt::Clip& lever = g.obj("lever");
    g.release("scene.scene1.lever.playnowbutton");  // without the item: back to frame 1 at frame 11
    g.ticks(10);
    EXPECT_EQ(lever.frame(), 1);

    g.select({"objecta"});
    g.release("scene.scene1.lever.playnowbutton");
    g.ticks(1);
    EXPECT_EQ(lever.currentLabel(), "fitted");
    EXPECT_EQ(g.icon("objecta").frame(), 1);
    EXPECT_EQ(g.bag().frame(), 1);

    setCode(g, false);
    // The clicks in setCode play screw as well, so they are cleared before the lever's own sound
    // is counted.
    g.svc.log.clear();
    g.release("scene.scene1.lever.playnowbutton2");
    g.ticks(18);
    EXPECT_EQ(lever.currentLabel(), "fitted");
    EXPECT_FALSE(lever.playing());
    EXPECT_EQ(g.played("screw"), 1);  // the fitted frame's sound again

    // Only p2 was wrong, so it is set directly; another setCode would turn the piece away from its
    // wanted frame.
    g.root().set("p2", true);
    g.release("scene.scene1.lever.playnowbutton2");
    g.ticks(8);
    EXPECT_EQ(lever.currentLabel(), "open");
    g.ticks(37);
    EXPECT_EQ(lever.frame(), 71);
    EXPECT_FALSE(lever.playing());
}

TEST(BlocksCheckButton, RunsBackToFrame1OnAWrongCodeAndPlaysItsSiblingOnTheRightOne) {
    for (bool right : {false, true}) {
        Stage g;
        setCode(g, right);
        g.svc.log.clear();
        g.fire(rt::Pointer::Press, "scene.scene1.button.playnowbutton");
        g.ticks(1);
        EXPECT_EQ(g.played("lever"), 1);
        g.ticks(5);
        // Six ticks after the press the button stands on frame 7 for either code. Only from there
        // do the outcomes part: a wrong code runs back to frame 1, the right one stays on 7 while
        // the door plays from 1 to 8.
        EXPECT_EQ(g.obj("button").frame(), 7);
        g.ticks(7);
        EXPECT_EQ(g.obj("button").frame(), right ? 7 : 1);
        EXPECT_FALSE(g.obj("button").playing());
        EXPECT_EQ(g.obj("door").frame(), right ? 8 : 1);
        EXPECT_EQ(g.played("unlock"), right ? 1 : 0);
    }
}

}  // namespace
