// Tool and exchange targets, counted pickups and movable scenery on a one-room fixture stage.
#include <gtest/gtest.h>

#include "blocks_chain_fixture.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/tool_target.h"

namespace {

// The second hit area appears on frame 38, where the cut ends, so the gift can be asked for only
// after cutting. The label at 18 lies past the failing run's last frame, 15.
const char* kGrass = R"(
  "cutter": {"frames": 46, "labels": {"cut": 18}, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "playnowbutton2", "class": "hitarea", "frame": 38, "depth": 2, "rect": [0, 0]}]})";

// Three stretches of one timeline: without the tool the clip runs to 15 and returns to 1, with it
// the clip swings at 24 and rests at 38, and a second click runs from 39 to 46, where the gift is
// given.
game::ToolTarget grassParams() {
    return {.flag = "toolup", .toolIcon = "tool", .failEnd = 15, .swingFrame = 24, .cutFrame = 38,
            .exchange = game::Exchange{.soundFrame = 39, .sound = "fallin", .giveFrame = 46, .icon = "gift"}};
}

// One starting state of the two held flags and what a single click on the grass should leave
// behind.
struct ToolCase {
    const char* name;
    bool toolHeld, otherHeld;
    int endFrame;        // of the target, after its run
    int inventoryFrame;  // 3 while an item is held, 1 once the tool was used
    bool otherFlagAfter;
};

TEST(ToolTarget, CutsOnlyWithTheToolAndKeepsIt) {
    // The last row shows that the tool wins over another held item, and that using it clears that
    // item's flag too.
    const ToolCase cases[] = {
        {"tool held", true, false, 38, 1, false},
        {"nothing held", false, false, 1, 1, false},
        {"another item held", false, true, 1, 3, true},
        {"tool and another item held", true, true, 38, 1, false},
    };
    for (const ToolCase& k : cases) {
        SCOPED_TRACE(k.name);
        chain_fixture::Room g(kGrass, R"({"name": "grass", "class": "cutter", "frame": 1, "depth": 1, "rect": [0, 0]})");
        // The class is bound between building the Room and start(), so the behaviour is in place
        // when the room comes up.
        g.registry.bind("cutter", game::toolTarget(chain_fixture::kStage, grassParams()));
        g.start();
        // The held state is set by hand, without clicking through the inventory: icon on frame 2,
        // inventory on frame 3 if anything is held, then the two flags.
        g.at("box.inventoryg.objects.tool").gotoAndStop(2);
        if (k.toolHeld || k.otherHeld) g.at("box.inventoryg").gotoAndStop(3);
        g.root().set("toolup", k.toolHeld);
        g.root().set("itemup", k.otherHeld);

        g.release("box.scene1.grass.playnowbutton");
        // Enough for either outcome: the failing run is 15 frames long, and the cut from 18 to 38
        // takes 20.
        g.ticks(40);
        EXPECT_EQ(g.at("box.scene1.grass").frame(), k.endFrame);
        EXPECT_EQ(g.at("box.inventoryg").frame(), k.inventoryFrame);
        EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), 2);  // the tool is never used up
        EXPECT_TRUE(g.root().isFalse("toolup"));
        EXPECT_EQ(g.root().isTrue("itemup"), k.otherFlagAfter);
        // The branch sound is heard whether or not the cut succeeds; the sword swing marks a real
        // cut.
        EXPECT_EQ(g.played("branch"), 1);
        EXPECT_EQ(g.played("swordswing"), k.endFrame == 38 ? 1 : 0);
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

TEST(ToolTarget, OneToolCutsTwoTargetsAndTheCutGrassGivesItsItemOnce) {
    const std::string kBranch = std::string(kGrass) + R"(,
  "branch": {"frames": 40, "labels": {"cut": 20}, "children": [
    {"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]})";
    chain_fixture::Room g(kBranch, R"({"name": "grass", "class": "cutter", "frame": 1, "depth": 1, "rect": [0, 0]},
        {"name": "branch", "class": "branch", "frame": 1, "depth": 2, "rect": [200, 0]})");
    g.registry.bind("cutter", game::toolTarget(chain_fixture::kStage, grassParams()));
    // Without an exchange the branch simply ends at its cut frame, which is also its last.
    g.registry.bind("branch", game::toolTarget(chain_fixture::kStage, {.flag = "toolup", .toolIcon = "tool", .failEnd = 14,
                                                .swingFrame = 27, .cutFrame = 40}));
    g.start();
    g.at("box.inventoryg.objects.tool").gotoAndStop(2);

    for (const char* target : {"branch", "grass"}) {
        // Using the tool clears its flag, so it has to be picked up again for each target although
        // its icon stays.
        g.root().set("toolup", true);
        g.release(std::string("box.scene1.") + target + ".playnowbutton");
        g.ticks(40);
    }
    EXPECT_EQ(g.at("box.scene1.branch").frame(), 40);
    EXPECT_EQ(g.at("box.scene1.grass").frame(), 38);
    EXPECT_EQ(g.at("box.inventoryg.objects.tool").frame(), 2);

    // Frames 38 to 46 take eight ticks, so ten leave two in which the clip must stay stopped on
    // its last frame.
    g.release("box.scene1.grass.playnowbutton2");
    g.ticks(10);
    EXPECT_EQ(g.at("box.scene1.grass").frame(), 46);
    EXPECT_FALSE(g.at("box.scene1.grass").playing());
    EXPECT_EQ(g.at("box.inventoryg.objects.gift").frame(), 2);
    EXPECT_EQ(g.played("fallin"), 1);
    EXPECT_TRUE(g.diagnostics.empty());
}

TEST(CountedPickup, EachPieceStepsTheCounterOnceAndTheTenthSetsTheDoneFlag) {
    // Six pieces lie in the room, five inside a nest one level deeper.
    const char* kPieces = R"(
  "bonefree": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "boneheld": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "nest": {"children": [{"name": "bone", "class": "boneheld", "frame": 1, "depth": 1, "rect": [0, 0]}]})";
    std::string room;
    std::vector<std::string> paths;
    for (int i = 1; i <= 11; ++i) {
        // Even numbers up to 10 become nests, giving five, and the odd ones up to 11 are six loose
        // bones. Mixing them makes the count cross both nesting depths.
        const bool held = i % 2 == 0 && i <= 10;
        const std::string name = (held ? "nest" : "bone") + std::to_string(i);
        if (!room.empty()) room += ",";
        room += R"({"name": ")" + name + R"(", "class": ")" + (held ? "nest" : "bonefree") +
                R"(", "frame": 1, "depth": )" + std::to_string(i) + R"(, "rect": [0, 0]})";
        // The clickable piece in a nest is its child, so number 2 has the path
        // box.scene1.nest2.bone while number 1 is box.scene1.bone1.
        paths.push_back("box.scene1." + name + (held ? ".bone" : ""));
    }
    // The counter starts on frame 1, so its frame is the number taken plus one. The eleventh piece
    // still steps it, to 12, and leaves the done flag true.
    const struct {
        int taken, counterFrame;
        bool done;
    } cases[] = {{1, 2, false}, {9, 10, false}, {10, 11, true}, {11, 12, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.taken);
        chain_fixture::Room g(kPieces, room);
        // Depth is counted in parents: a loose bone reaches the box through scene1 in two, a bone
        // in a nest needs three. Both kinds must arrive at the same counter.
        g.registry.bind("bonefree", game::countedPickup({.counter = "counter", .toContainer = 2}));
        g.registry.bind("boneheld", game::countedPickup({.counter = "counter", .toContainer = 3}));
        g.start();
        g.root().set("bonesdone", false);
        for (int i = 0; i < k.taken; ++i) {
            g.release(paths[static_cast<size_t>(i)] + ".playnowbutton");
            // One tick is enough to move the piece to frame 2 and, with no restart, would let the
            // flash run past frame 3 over nine or more pieces.
            g.ticks(1);
            EXPECT_EQ(g.at(paths[static_cast<size_t>(i)]).frame(), 2);
            EXPECT_LE(g.at("box.inventoryg.circleflash").frame(), 3);  // each piece restarts the flash
        }
        g.ticks(5);
        EXPECT_EQ(g.at("box.inventoryg.objects.counter").frame(), k.counterFrame);
        EXPECT_EQ(g.root().isTrue("bonesdone"), k.done);
        EXPECT_TRUE(g.diagnostics.empty());
    }
}

TEST(MovableScenery, MovesOnceAndHonoursItsGuard) {
    const char* kBush = R"(
  "bush": {"frames": 15, "children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1, "rect": [0, 0]}]})";
    const struct {
        // The guard opens only when busy is false. An unset value blocks the click just as true
        // does, while Guard::None ignores the flag altogether.
        const char* name;
        game::Guard guard;
        rt::Value busy;
        int endFrame;
    } cases[] = {
        {"unguarded, guard flags closed", game::Guard::None, true, 15},
        {"guarded, guard open", game::Guard::GameRoot, false, 15},
        {"guarded, busy", game::Guard::GameRoot, true, 1},
        {"guarded, busy unset", game::Guard::GameRoot, rt::Value{}, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        chain_fixture::Room g(kBush, R"({"name": "bush", "class": "bush", "frame": 1, "depth": 1, "rect": [0, 0]})");
        g.registry.bind("bush", game::movableScenery(chain_fixture::kStage, {.sound = "branch", .stopFrame = 15,
                                                                             .clickSound = "screw", .guard = k.guard}));
        g.start();
        g.root().set("busy", k.busy);
        g.release("box.scene1.bush.playnowbutton");
        // Fourteen ticks reach frame 15, so the remaining ones show that the bush stays where it
        // was moved.
        g.ticks(30);
        EXPECT_EQ(g.at("box.scene1.bush").frame(), k.endFrame);
        const int moved = k.endFrame == 15 ? 1 : 0;
        // A refused click is silent: neither the click sound nor the movement sound may play.
        EXPECT_EQ(g.played("screw"), moved);
        EXPECT_EQ(g.played("branch"), moved);
    }
}

}  // namespace
