// Tiny monkeys, the tiny-monkey counter and its tail, and the navigation arrow.
#include <gtest/gtest.h>

#include "blocks_fixture.h"

namespace {

using blocks_test::Stage;
using game::CounterStep;

// One run of the counter: `step` and `tailEnd` configure it, `finds` is how often the monkey is
// found, and `frame` is where the counter must stand at the end.
struct TailCase {
    const char* name;
    CounterStep step;
    int tailEnd;
    int finds;
    int frame;
};

class BlocksCounterTail : public testing::TestWithParam<TailCase> {};

// Each find runs the tiny monkey's found frame again, as ten different monkeys would.
TEST_P(BlocksCounterTail, SavesOnceAndNeverComesBackToFrame11) {
    const TailCase& k = GetParam();
    Stage g({{"monkey", game::tinyMonkey(blocks_test::kStage, {.voice = "voice", .step = k.step})},
             {"counter", game::monkeyCounter({.sound = "full", .saveMethod = "monkeyfoundsave1", .tailEnd = k.tailEnd})}});
    rt::Clip& monkey = g.obj("monkey");
    rt::Clip& counter = g.icon("objectminimonkey");
    for (int i = 0; i < k.finds; ++i) {
        // Frame 1 comes first so that each pass enters frame 2 from another frame. The 4 ticks
        // equal the distance from frame 11 to frame 15, which gives a counter that plays on time
        // to run its tail before the next find.
        monkey.gotoAndStop(1);
        monkey.gotoAndStop(2);
        g.ticks(4);
    }
    EXPECT_EQ(counter.frame(), k.frame);
    EXPECT_FALSE(counter.playing());
    EXPECT_EQ(g.played("voice"), k.finds);
    EXPECT_EQ(g.played("ding2"), k.finds);
    // The full sound and the save belong to the tenth find alone: both expectations stay at 1 even
    // after 14 finds, while the voice and ding2 keep sounding with each find.
    EXPECT_EQ(g.played("full"), k.finds >= 10 ? 1 : 0);
    EXPECT_EQ(g.root().get("monkeysaves").number(), k.finds >= 10 ? 1 : 0);
}

// The counter starts on frame 1 and moves one frame per find, so 9 finds give frame 10 and 10 give
// 11. Fourteen single steps reach 15, and a tail end of 14 sends it back there. The last two rows
// both expect 13, so one more find must settle on the same frame.
INSTANTIATE_TEST_SUITE_P(
    TinyMonkeys, BlocksCounterTail,
    testing::Values(TailCase{"nineFound", CounterStep::NextFrame, 15, 9, 10},
                    TailCase{"tenFound", CounterStep::NextFrame, 15, 10, 11},
                    TailCase{"eleventhStopsOn12", CounterStep::NextFrame, 15, 11, 12},
                    TailCase{"tenFoundPlayOn", CounterStep::PlayOn, 15, 10, 11},
                    TailCase{"tailStepsBackTo14", CounterStep::NextFrame, 14, 14, 14},
                    TailCase{"tailStopsOn15", CounterStep::PlayOn, 15, 12, 15},
                    TailCase{"tailGoesTo13", CounterStep::PlayOn, 13, 12, 13},
                    TailCase{"tailKeepsCyclingFrom13", CounterStep::PlayOn, 13, 13, 13}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct GuardCase {
    const char* name;
    game::Guard guard;
    bool busy;
    bool found;
};

class BlocksTinyMonkeyGuard : public testing::TestWithParam<GuardCase> {};

TEST_P(BlocksTinyMonkeyGuard, FoundOnReleaseThenGoneAfterItsWave) {
    const GuardCase& k = GetParam();
    Stage g({{"monkey", game::tinyMonkey(blocks_test::kStage, {.voice = "voice", .guard = k.guard})}});
    // The flag has to be in place before the release, because the guard decides then whether the
    // click counts.
    g.root().set("busy", k.busy);
    g.release("scene.scene1.monkey.playnowbutton");
    g.ticks(1);
    EXPECT_EQ(g.obj("monkey").frame(), k.found ? 2 : 1);
    EXPECT_EQ(g.icon("objectminimonkey").frame(), k.found ? 2 : 1);
    EXPECT_EQ(g.played("voice"), k.found ? 1 : 0);
    // This makes 52 ticks since the release, by which time a found monkey has finished its wave
    // and stands on frame 3.
    g.ticks(51);
    EXPECT_EQ(g.obj("monkey").frame(), k.found ? 3 : 1);
    EXPECT_EQ(g.icon("objectminimonkey").frame(), k.found ? 2 : 1);  // the wave does not count again
}

INSTANTIATE_TEST_SUITE_P(TinyMonkeys, BlocksTinyMonkeyGuard,
                         testing::Values(GuardCase{"guardedOpen", game::Guard::GameRoot, false, true},
                                         GuardCase{"guardedBusy", game::Guard::GameRoot, true, false},
                                         GuardCase{"unguardedBusy", game::Guard::None, true, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(BlocksNavArrow, MovesTheContainerAndStepsAfterTheRoomSound) {
    struct Case {
        game::Guard guard;
        bool busy;
        int frame;
    };
    for (const Case& k : {Case{game::Guard::GameRoot, false, 2}, Case{game::Guard::GameRoot, true, 1},
                          Case{game::Guard::None, true, 2}}) {
        Stage g({{"arrow", game::navArrow(blocks_test::kStage, {.target = 2, .guard = k.guard, .stepSound = "footstep"})}});
        g.root().set("busy", k.busy);
        g.release("scene.arrow.playnowbutton");
        EXPECT_EQ(g.scene().frame(), k.frame);
        // The expected frame also tells whether the arrow acted: frame 2 means one footstep, frame
        // 1 means a refused click and silence.
        EXPECT_EQ(g.played("footstep"), k.frame == 2 ? 1 : 0);
    }
    // The room frame's sound comes first, then the arrow's step.
    Stage g({{"container", game::sceneContainer(blocks_test::kStage, {.frames = 3, .roomSounds = {{2, {"roomsound"}}}})}});
    g.release("scene.arrow.playnowbutton");
    // Counts from played() cannot show order, so the log is read in sequence, keeping its sound
    // entries only.
    std::vector<std::string> sounds;
    for (const auto& e : g.svc.log.entries)
        if (e.kind == rt::ServiceLog::Entry::Sound) sounds.push_back(e.what);
    EXPECT_EQ(sounds, (std::vector<std::string>{"roomsound", "footstep"}));
}

}  // namespace
