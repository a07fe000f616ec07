// Handler-tested two-step targets, the machine chain (anvil and striker) and the pull lever.
#include <gtest/gtest.h>

#include "blocks_chain_fixture.h"
#include "stages/common/machine_chain.h"
#include "stages/common/pull_lever.h"
#include "stages/common/two_step_target.h"

namespace {

// The hole: the first item on playnowbutton (frame 1), the second on playnowbutton2 (frame 2).
const char* kHole = R"(
  "hole": {"frames": 60, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "playnowbutton2", "class": "hitarea", "frame": 2, "depth": 2, "rect": [0, 0]}]})";

// Step one rests on frame 1, step two on frame 2 with its own hit area. The sound splat is named
// twice: as enterSound of step two and on frame 3 of the run, which starts after the second item
// and stops on 60.
game::TwoStepTarget holeParams() {
    return {.steps = {{.frame = 1, .flag = "toolup", .icon = "tool"},
                      {.frame = 2, .hitArea = "playnowbutton2", .flag = "itemup", .icon = "item", .enterSound = "splat"}},
            .run = {.stops = {60}, .sounds = {{3, "splat"}, {4, "gravel"}, {12, "gravel"}, {20, "gravel"}, {30, "gravel"}}}};
}

// Each row puts the hole on a step, holds at most one flag and clicks that step's hit area.
// inventoryAfter is 1 when the item was used or nothing was held, and 3 when the selection
// survives a refused click.
TEST(TwoStepTarget, EachStepTakesOnlyItsOwnItemAndIgnoresOtherClicks) {
    const struct {
        const char* name;
        int startFrame;
        const char* held;  // flag selected before the click, "" for none
        int frameAfter;
        int inventoryAfter;
    } cases[] = {
        {"bare hole, nothing held", 1, "", 1, 1},
        {"bare hole, second item held", 1, "itemup", 1, 3},
        {"bare hole, first item held", 1, "toolup", 2, 1},
        {"covered hole, first item held again", 2, "toolup", 2, 3},
        {"covered hole, second item held", 2, "itemup", 60, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        chain_fixture::Room g(kHole, R"({"name": "hole", "class": "hole", "frame": 1, "depth": 1, "rect": [0, 0]})");
        g.registry.bind("hole", game::twoStepTarget(chain_fixture::kStage, holeParams()));
        g.start();
        rt::Clip& hole = g.at("box.scene1.hole");
        hole.gotoAndStop(k.startFrame);
        // Both items lie in the inventory in each case, so only the raised flag can decide whether
        // a step accepts the click.
        for (const char* icon : {"tool", "item"}) g.at(std::string("box.inventoryg.objects.") + icon).gotoAndStop(2);
        if (*k.held) {
            g.root().set(k.held, true);
            g.at("box.inventoryg").gotoAndStop(3);
        }
        // Sounds from the setup must not count, since a refused click is checked against an empty
        // log below.
        g.svc.log.clear();
        g.release(k.startFrame == 1 ? "box.scene1.hole.playnowbutton" : "box.scene1.hole.playnowbutton2");
        g.ticks(70);
        EXPECT_EQ(hole.frame(), k.frameAfter);
        EXPECT_EQ(g.at("box.inventoryg").frame(), k.inventoryAfter);
        if (k.frameAfter == k.startFrame) {
            EXPECT_TRUE(g.svc.log.entries.empty());  // no rattle, no run
        }
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

TEST(TwoStepTarget, TheTrapRunPlaysItsSoundsOnceEach) {
    chain_fixture::Room g(kHole, R"({"name": "hole", "class": "hole", "frame": 1, "depth": 1, "rect": [0, 0]})");
    g.registry.bind("hole", game::twoStepTarget(chain_fixture::kStage, holeParams()));
    g.start();
    for (const char* icon : {"tool", "item"}) g.at(std::string("box.inventoryg.objects.") + icon).gotoAndStop(2);
    g.root().set("toolup", true);
    g.release("box.scene1.hole.playnowbutton");
    g.ticks(2);
    g.root().set("itemup", true);
    g.release("box.scene1.hole.playnowbutton2");
    g.ticks(70);
    EXPECT_EQ(g.at("box.scene1.hole").frame(), 60);
    // One splat comes from step two's enterSound and one from frame 3; the four gravels come from
    // frames 4, 12, 20 and 30. A run that passed a frame twice would raise these counts.
    EXPECT_EQ(g.played("splat"), 2);
    EXPECT_EQ(g.played("gravel"), 4);
    EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), 1);
    EXPECT_EQ(g.at("box.inventoryg.objects.item").frame(), 1);
}

// The anvil `rock` beside a `caveman` whose frame 1 shows the striker loop; "done1" is its frame 2.
const char* kChain = R"(
  "rock": {"frames": 18, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "playnowbutton2", "class": "hitarea", "frame": 17, "depth": 2, "rect": [0, 0]}]},
  "caveman": {"frames": 2, "labels": {"done1": 2}, "children": [
    {"name": "loop", "class": "loop", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "loop": {"frames": 35})";
const char* kChainRoom = R"({"name": "rock", "class": "rock", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "caveman", "class": "caveman", "frame": 1, "depth": 2, "rect": [200, 0]})";

// The flag placed links the two blocks: the anvil raises it when it takes the tool, and the
// striker looks for it on its blow frame 26. A blow that finds it raised sends the rock on from
// frame 2. The anvil's strikerDone moves the caveman to done1, a frame without the loop, so the
// striking ends.
void bindChain(rt::Registry& r) {
    r.bind("rock", game::anvil(chain_fixture::kStage,
                               {.itemFlag = "toolup", .itemIcon = "tool", .chainFlag = "placed", .placedSound = "splat",
                                .crackFrame = 3, .crackSound = "eggcrack", .doneFrame = 17, .striker = "caveman",
                                .strikerDone = "done1", .giveIcon = "gift"}));
    r.bind("caveman", testing_game::stopping(2));
    // The levels count up from the loop: one up is the caveman, two is scene1, which holds the
    // rock, and three is box. Nesting the loop deeper in the tree means changing these numbers.
    r.bind("loop", game::striker(chain_fixture::kStage, {.swingFrame = 20, .swingSound = "swordswing", .blowFrame = 26,
                                                         .chainFlag = "placed", .toContainer = 3, .toAnvilHolder = 2,
                                                         .anvil = "rock", .loopEnd = 35}));
}

TEST(MachineChain, APlacedItemIsStruckWithinOneLoopWhateverTheLoopsPhase) {
    // The waits put the click at different points of the 35-frame loop: 24 to 26 lie around the
    // blow on 26, 34 near the loop end, and 60 in a later pass.
    for (int wait : {0, 10, 24, 25, 26, 34, 60}) {
        SCOPED_TRACE(wait);
        chain_fixture::Room g(kChain, kChainRoom);
        bindChain(g.registry);
        g.start();
        g.at("box.inventoryg.objects.tool").gotoAndStop(2);
        g.ticks(wait);
        g.root().set("toolup", true);
        g.release("box.scene1.rock.playnowbutton");
        g.ticks(1);
        rt::Clip& rock = g.at("box.scene1.rock");
        // A failed ASSERT ends the whole test, later waits included, because the count below only
        // makes sense while the rock waits on frame 2 for its blow.
        ASSERT_EQ(rock.frame(), 2);
        EXPECT_TRUE(g.root().isTrue("placed"));
        EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), 1);
        int waited = 0;
        // The cap of 40 keeps a chain that never strikes from hanging the test. The bound of 36
        // below is one pass of 35 frames plus one tick, for a click that has just missed a blow.
        while (rock.frame() == 2 && waited < 40) {
            g.ticks(1);
            ++waited;
        }
        EXPECT_LE(waited, 36);
        g.ticks(20);
        EXPECT_EQ(rock.frame(), 17);
        EXPECT_TRUE(g.root().isFalse("placed"));
        EXPECT_EQ(g.at("box.scene1.caveman").currentLabel(), "done1");
        EXPECT_EQ(g.root().find("box.scene1.caveman.loop"), nullptr);  // no more blows
        EXPECT_EQ(g.played("eggcrack"), 1);
        g.release("box.scene1.rock.playnowbutton2");
        g.ticks(2);
        EXPECT_EQ(rock.frame(), 18);
        EXPECT_EQ(g.at("box.inventoryg.objects.gift").frame(), 2);
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

TEST(MachineChain, TheAnvilIgnoresAClickWithoutItsItemAndTheLoopKeepsStriking) {
    chain_fixture::Room g(kChain, kChainRoom);
    bindChain(g.registry);
    g.start();
    g.root().set("itemup", true);
    g.release("box.scene1.rock.playnowbutton");
    // 100 ticks cover more than two passes of 35 frames, enough for two swings on frame 20; the
    // lower bound leaves the exact count open.
    g.ticks(100);
    EXPECT_EQ(g.at("box.scene1.rock").frame(), 1);
    EXPECT_EQ(g.at("box.scene1.caveman").frame(), 1);
    EXPECT_GE(g.played("swordswing"), 2);
    EXPECT_TRUE(g.root().isTrue("itemup"));
}

// The tab slot with a lock of three flags and the door it opens.
const char* kSlot = R"(
  "slot": {"frames": 15, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "playnowbutton2", "class": "hitarea", "frame": 2, "depth": 2, "rect": [0, 0]}]},
  "door": {"frames": 18})";

TEST(PullLever, OpensOnlyWithTheWholeCodeAndOtherwiseReturnsToItsFittedFrame) {
    const struct {
        const char* name;
        bool a, b, c;
        int slotFrame;
        bool doorPlaying;
    } cases[] = {
        {"whole code", true, true, true, 8, true},
        {"one piece off", true, false, true, 2, false},
        {"no piece set", false, false, false, 2, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        chain_fixture::Room g(kSlot, R"({"name": "slot", "class": "slot", "frame": 1, "depth": 1, "rect": [0, 0]},
            {"name": "cavedoor", "class": "door", "frame": 1, "depth": 2, "rect": [200, 0]})");
        // A pull runs from the fitted frame 2 to the check on 8. With all three flags raised the
        // slot stays on 8 and starts the door; otherwise it plays on to 15, which returns it to 2
        // for another try.
        g.registry.bind("slot", game::pullLever(chain_fixture::kStage,
                                                {.take = {.flag = "toolup", .icon = "tool", .useSound = "screw"},
                                                 .check = {.frame = 8, .lock = {.flags = {"c1", "c2", "c3"}},
                                                           .opens = {.path = "cavedoor"}},
                                                 .returnFrame = 15}));
        g.registry.bind("door", testing_game::stopping());
        g.start();
        rt::Clip& slot = g.at("box.scene1.slot");

        g.release("box.scene1.slot.playnowbutton");  // without the tab: nothing
        g.ticks(3);
        EXPECT_EQ(slot.frame(), 1);
        EXPECT_EQ(g.played("screw"), 0);

        g.at("box.inventoryg.objects.tool").gotoAndStop(2);
        g.root().set("toolup", true);
        g.release("box.scene1.slot.playnowbutton");
        g.ticks(2);
        EXPECT_EQ(slot.frame(), 2);
        EXPECT_EQ(g.played("screw"), 1);
        EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), 1);

        g.root().set("c1", k.a);
        g.root().set("c2", k.b);
        g.root().set("c3", k.c);
        g.press("box.scene1.slot.playnowbutton2");
        // 20 ticks cover a failed pull, which needs 13 to reach frame 15 and go back to 2. With
        // the whole code six reach frame 8 and 14 remain, which take the door to about frame 15 of
        // its 18, so it is still playing when checked; a much longer wait could change that.
        g.ticks(20);
        EXPECT_EQ(slot.frame(), k.slotFrame);
        // The lever sound is not among the parameters; the block plays it itself, once per pull
        // whatever the lock says.
        EXPECT_EQ(g.played("lever"), 1);
        EXPECT_EQ(g.at("box.scene1.cavedoor").playing(), k.doorPlaying);
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

TEST(PullLever, TheFittedItemStaysForASecondPull) {
    chain_fixture::Room g(kSlot, R"({"name": "slot", "class": "slot", "frame": 1, "depth": 1, "rect": [0, 0]},
        {"name": "cavedoor", "class": "door", "frame": 1, "depth": 2, "rect": [200, 0]})");
    g.registry.bind("slot", game::pullLever(chain_fixture::kStage,
                                            {.take = {.flag = "toolup", .icon = "tool"},
                                             .check = {.frame = 8, .lock = {.flags = {"c1"}}, .opens = {.path = "cavedoor"}},
                                             .returnFrame = 15}));
    g.registry.bind("door", testing_game::stopping());
    g.start();
    rt::Clip& slot = g.at("box.scene1.slot");
    slot.gotoAndStop(2);
    g.press("box.scene1.slot.playnowbutton2");
    g.ticks(20);
    EXPECT_EQ(slot.frame(), 2);
    // The first pull failed because the test had not raised c1, and it ended on 2 again; the
    // second needs no item, only the flag, and stays on 8.
    g.root().set("c1", true);
    g.press("box.scene1.slot.playnowbutton2");
    g.ticks(20);
    EXPECT_EQ(slot.frame(), 8);
    EXPECT_EQ(g.played("lever"), 2);
}

}  // namespace
