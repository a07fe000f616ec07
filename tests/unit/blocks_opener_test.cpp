// A stage's opening table and its number: the inventory clears the held-item flags the table lists,
// the table binds the stage's own icons, and the counter's sound, tail and save follow from the number.
// A class that saves or names its stage refuses to be bound without one.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "shell/numbering.h"
#include "stages/common/conventions.h"
#include "stages/common/finale.h"
#include "stages/common/ride_clip.h"
#include "stages/common/stage_entry.h"
#include "stages/common/stage_opener.h"
#include "stages/common/wanting_character.h"
#include "test_game.h"

namespace {

using namespace game;

// The icons' hit areas exist from frame 2 on, so a test must move an icon there before it can
// click it. The counter has 17 frames because the latest tail frame tested is 17.
const char* kOpening = R"({
 "screen": {"width": 960, "height": 640, "fps": 30},
 "sounds": {"pop": 0.3, "ding2": 0.8, "gong": 1, "mm09": 1, "yey1": 1, "mm10": 1},
 "classes": {
  "hitarea": {"size": [100, 100], "shape": [0, 0, 100, 100]},
  "GameRoot": {"children": [{"name": "scene", "class": "ctr", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "ctr": {"frames": 2, "children": [{"name": "inventoryg", "class": "bag", "frames": [1, 2], "depth": 1, "rect": [0, 0]}]},
  "bag": {"frames": 3, "children": [
    {"name": "objects", "class": "objects", "frames": [1, 3], "depth": 1, "rect": [0, 0]},
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 2, "rect": [0, 0]},
    {"name": "playnowbutton2", "class": "hitarea", "frames": [2, 3], "depth": 3, "rect": [0, 0]}]},
  "objects": {"children": [
    {"name": "objecta", "class": "icona", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "objectshells", "class": "shells", "frame": 1, "depth": 2, "rect": [0, 0]},
    {"name": "objectminimonkey", "class": "counter", "frame": 1, "depth": 3, "rect": [0, 0]}]},
  "icona": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 2, "depth": 1, "rect": [0, 0]}]},
  "shells": {"frames": 5, "children": [{"name": "playnowbutton", "class": "hitarea", "frames": [2, 5], "depth": 1, "rect": [0, 0]}]},
  "counter": {"frames": 17}
 }
})";

// A game cut down to one container, its inventory and the counter, bound through bindOpener as a
// stage would be. The table holds three kinds of held item: one with a plain icon, one with a flag
// and no icon, and one whose icon counts 3 pieces and has a done flag.
struct Opening : testing_game::TestGame {
    explicit Opening(const StageConventions& s, int tailEnd = 14, bool saveFirst = false)
        : TestGame(kOpening, [&](rt::Registry& r) {
              bindOpener(r, s, {.container = "ctr",
                                .rooms = {.frames = 2},
                                .inventory = "bag",
                                .held = {{"aup", "icona"},
                                         {"bup"},
                                         {"shellsup", "shells", Pieces{.doneFlag = "shellsdone", .count = 3}}},
                                .counter = "counter",
                                .tailEnd = tailEnd,
                                .saveFirst = saveFirst});
              // Each save method notes its stage and whether the counter's sound came first.
              rt::Behaviour root;
              // Every stage's save method is bound, not just the expected one, so a save made
              // under the wrong number shows up as a wrong value in `saved`. The lambda copies
              // `n`, since it runs long after the loop has ended.
              for (int n = 1; n <= kStages; ++n)
                  root.method(monkeysFoundMethod(n), [this, n](rt::Clip& c) {
                      c.set("saved", n);
                      // This works only because the constructor empties the log after the opening:
                      // an entry found here must have come from the counter's own steps.
                      c.set("soundfirst", !svc.log.entries.empty());
                  });
              r.bind("GameRoot", root);
          }) {
        start();
        ticks(1);
        // Whatever the opening logged is dropped, so that tests can count entries from zero.
        svc.log.clear();
    }
    rt::Clip& counter() { return at("scene.inventoryg.objects.objectminimonkey"); }
    // Moves the counter `n` frames inside a single perform, with no tick in between. A step may
    // land on a frame that sends the counter elsewhere, so `n` steps need not end `n` frames
    // further on.
    void step(int n) {
        runtime->perform([&](rt::Clip&) {
            for (int i = 0; i < n; ++i) counter().nextFrame();
        });
    }
};

TEST(StageOpener, TheCounterSoundsSavesAndEndsItsTailAsTheStageNumberSays) {
    // Neighbouring rows sit on both sides of a change: stages 4 and 5 differ in the tail frame
    // (15, then 17), stages 30 and 31 in the sound (yey1, then mm10). Stage 41 is the row that
    // saves before it sounds.
    struct Case {
        StageConventions stage;
        int tailEnd;  // as the stage states it, where it differs from 14
        bool saveFirst;
        const char* sound;
        int tailFrame;  // the counter's frame that sends it to `tailEnd`
    } cases[] = {
        {kFlagsOnGameRoot.stage(2), 15, false, "mm09", 15},
        {kFlagsOnGameRoot.stage(3), 13, false, "yey1", 15},
        {kFlagsOnGameRoot.stage(4), 13, false, "yey1", 15},
        {kFlagsOnGuardedContainer.stage(5), 14, false, "yey1", 17},
        {kFlagsOnContainer.stage(30), 14, false, "yey1", 17},
        {kFlagsOnContainer.stage(31), 14, false, "mm10", 17},
        {kFlagsOnContainer.stage(41), 14, true, "mm10", 17},
        {kEveryClickGuarded.stage(42), 13, false, "mm10", 17},
        {kFlagsOnContainer.stage(44), 14, false, "mm10", 17},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("stage " + std::to_string(k.stage.number));
        Opening g(k.stage, k.tailEnd, k.saveFirst);
        // Ten steps from frame 1 reach frame 11, where the sound and the save happen.
        g.step(10);
        EXPECT_EQ(g.counter().frame(), 11);
        EXPECT_EQ(g.played(k.sound), 1);
        // The sound must be the only entry, so a second sound or a repeated one fails here.
        EXPECT_EQ(g.svc.log.entries.size(), 1u);
        EXPECT_EQ(g.root().get("saved").number(), k.stage.number);
        EXPECT_EQ(g.root().isTrue("soundfirst"), !k.saveFirst);
        // Stops one frame short of the tail frame. From 11, a tail frame of 15 takes 3 steps to
        // reach 14, and 17 takes 5 steps to reach 16; a counter that turned back early would fail
        // the next check.
        g.step(k.tailFrame - 12);
        EXPECT_EQ(g.counter().frame(), k.tailFrame - 1);
        // This step enters the tail frame, which sends the counter to `tailEnd`: for stage 3, from
        // 14 to 15 and so to 13. For stage 2 both are 15, so it just stays.
        g.step(1);
        EXPECT_EQ(g.counter().frame(), k.tailEnd);
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

TEST(StageOpener, TheInventoryClearsTheTablesFlagsAndItsIconsSelectTheirOwn) {
    Opening g(kFlagsOnContainer.stage(12));
    rt::Clip& ctr = g.at("scene");
    // Each flag is raised, then the inventory goes to frame 2 and back to 1, after which the flag
    // must be false. `bup` has no icon in the table, so clearing cannot depend on one.
    for (const char* f : {"aup", "bup", "shellsup"}) {
        g.runtime->perform([&](rt::Clip&) { ctr.set(f, true); });
        g.runtime->perform([&](rt::Clip&) { ctr.at("inventoryg").gotoAndStop(2); });
        g.runtime->perform([&](rt::Clip&) { ctr.at("inventoryg").gotoAndStop(1); });
        EXPECT_TRUE(ctr.isFalse(f)) << f;
    }
    // The plain icon selects its item; the counter icon selects its own and raises its done flag on
    // its last piece.
    g.runtime->perform([&](rt::Clip&) {
        // Frame 2 puts both icons' hit areas in place; for the shells it also stands for one piece
        // of three, too few for the done flag.
        ctr.at("inventoryg.objects.objecta").gotoAndStop(2);
        ctr.at("inventoryg.objects.objectshells").gotoAndStop(2);
    });
    g.release("scene.inventoryg.objects.objecta.playnowbutton");
    EXPECT_TRUE(ctr.isTrue("aup"));
    g.release("scene.inventoryg.objects.objectshells.playnowbutton");
    EXPECT_TRUE(ctr.isTrue("shellsup"));
    EXPECT_FALSE(ctr.isTrue("shellsdone"));
    // Frame 1 is the empty icon, so three pieces stand on frame 4, and entering it raises the done
    // flag without a click.
    g.runtime->perform([&](rt::Clip&) { ctr.at("inventoryg.objects.objectshells").gotoAndStop(4); });
    EXPECT_TRUE(ctr.isTrue("shellsdone"));
    EXPECT_TRUE(g.diagnostics.empty());
}

// The refusal comes as a logic_error while the classes are being bound, before any game runs.
TEST(StageNumber, AClassThatSavesOrNamesItsStageIsNotBoundWithoutOne) {
    const StageConventions shared = kFlagsOnContainer;  // as the classes that stages share are bound
    const GoalFinale finale{.frame = 3, .finale = {.pose = 2}};
    rt::Registry r;
    EXPECT_THROW(wantingCharacter(shared, {.take = {.flag = "aup", .icon = "objecta"}, .finale = finale}),
                 std::logic_error);
    EXPECT_THROW(rideClip(shared, {.stops = {1}, .finale = finale}), std::logic_error);
    EXPECT_THROW(clearOnStageEntry(r, kFlagsOnGameRoot, {"aup"}), std::logic_error);
    EXPECT_THROW(bindOpener(r, shared, {.container = "ctr", .inventory = "bag", .counter = "counter"}),
                 std::logic_error);
    // Having a number is not enough: 45 is refused too, while the counter test above binds stage
    // 44.
    EXPECT_THROW(
        bindOpener(r, kFlagsOnContainer.stage(45), {.container = "ctr", .inventory = "bag", .counter = "counter"}),
        std::logic_error);
    // Pieces need the icon that counts them.
    EXPECT_THROW(bindOpener(r, kFlagsOnContainer.stage(12),
                            {.container = "ctr",
                             .inventory = "bag",
                             .held = {{"aup", "", Pieces{}}},
                             .counter = "counter"}),
                 std::logic_error);
    // Without a finale a character or a ride names no stage and binds anywhere.
    EXPECT_NO_THROW(wantingCharacter(shared, {.take = {.flag = "aup", .icon = "objecta"}}));
    // Differs from the refused ride above only in lacking the finale, which shows that the finale
    // is what needs the number.
    EXPECT_NO_THROW(rideClip(shared, {.stops = {1}}));
}

}  // namespace
