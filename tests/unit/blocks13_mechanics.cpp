// The mechanics first met in stages 13 to 16: wheels whose stopped frames lie apart, read by two pull
// levers each with its own code; a lever that waits unarmed until its slot fits it, the slot rattling
// the door without the item; a view opener that rattles before the view shows; a character whose
// success plays on into its next frame; a target that uses its item up late in its success run; places
// that take a tool's use and leave the tool, each counting once on a step counter; counted pieces picked
// at the same moment, each counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/counted_pickup.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/inventory.h"
#include "stages/common/item_hotspot.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/scene_container.h"
#include "stages/common/socket.h"
#include "stages/common/wanting_character.h"
#include "container_stage.h"

namespace {

using namespace game;

// Frame 3 of the container is the view "view"; the room holds a wheel, two levers (the first with its
// slot on its empty frame), their door, a rattling view opener and a character.
const char* kStage = R"({
 "sounds": {"gong": 1, "pop": 0.2, "rattlewav": 0.5, "lever": 0.3},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"frames": 2, "children": [{"name": "scene", "class": "ctr", "frame": 2, "depth": 1}]},
  "ctr": {"frames": 3, "labels": {"view": 3}, "children": [
    {"name": "scene1", "class": "holder", "frames": [1, 3], "depth": 1},
    {"name": "inventoryg", "class": "inv", "frames": [1, 3], "depth": 2}]},
  "inv": {"frames": 3, "children": [
    {"name": "objects", "class": "obj", "frames": [1, 3], "depth": 1},
    {"name": "circleflash", "class": "flash", "frames": [1, 3], "depth": 2},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 3},
    {"name": "playnowbutton2", "class": "hit", "frames": [2, 3], "depth": 4}]},
  "flash": {"frames": 4},
  "obj": {"children": [{"name": "objecta", "class": "icon", "frame": 1, "depth": 1},
                       {"name": "objectcoin", "class": "coins", "frame": 1, "depth": 2}]},
  "coins": {"frames": 3, "children": [{"name": "playnowbutton", "class": "hit", "frames": [2, 3], "depth": 1}]},
  "shield": {"frames": 6, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "icon": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 2, "depth": 1}]},
  "holder": {"children": [
    {"name": "wheel", "class": "wheel", "frame": 1, "depth": 1},
    {"name": "lever1", "class": "lever1", "frame": 1, "depth": 2},
    {"name": "lever2", "class": "lever2", "frame": 1, "depth": 3},
    {"name": "door", "class": "door", "frame": 1, "depth": 4},
    {"name": "door2", "class": "door", "frame": 1, "depth": 5},
    {"name": "opener", "class": "opener", "frame": 1, "depth": 6},
    {"name": "man", "class": "man", "frame": 1, "depth": 7},
    {"name": "stalk", "class": "stalk", "frame": 1, "depth": 8},
    {"name": "brazier1", "class": "brazier", "frame": 1, "depth": 9},
    {"name": "brazier2", "class": "brazier", "frame": 1, "depth": 10},
    {"name": "gate", "class": "gate", "frame": 1, "depth": 11},
    {"name": "shield1", "class": "shield", "frame": 1, "depth": 12},
    {"name": "shield2", "class": "shield", "frame": 1, "depth": 13}]},
  "wheel": {"frames": 8, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 8], "depth": 1}]},
  "lever1": {"frames": 7, "children": [
    {"name": "slot", "class": "slot", "frame": 1, "depth": 1},
    {"name": "playnowbutton", "class": "hit", "frame": 2, "depth": 2}]},
  "slot": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "lever2": {"frames": 7, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "door": {"frames": 20, "labels": {"unlock": 12}},
  "opener": {"frames": 20, "labels": {"unlock": 12},
             "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "man": {"frames": 3, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "brazier": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "gate": {"frames": 4},
  "stalk": {"frames": 10, "labels": {"cut": 5},
            "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]}
 }
})";

// Behaviours are bound to classes, not to placements, so one binding serves both doors, both
// braziers and both shields, while each clip keeps its own frame. "hit", "holder" and "flash" get
// no binding.
void bindStage(rt::Registry& r) {
    const StageConventions& s = kFlagsOnContainer;
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(s, {.frames = 3, .flagsFalse = {"w1", "l1"}}));
    r.bind("inv", stageInventory(s, {.heldFlags = {"aup"}}));
    r.bind("icon", itemIcon(s, {.flag = "aup"}));
    // Stops on 1, 3, 6 and 8; one code wants frame 3, the other frame 6. A press on 8 wraps to 1.
    std::vector<FlagMark> marks = wantedFrame(3, "w1");
    for (const FlagMark& m : wantedFrame(6, "l1")) marks.push_back(m);
    // The wheel's hit area spans frames 1 to 8, so it can be pressed again at whichever stop it
    // rests.
    r.bind("wheel", cyclingPiece(s, {.positions = 1, .stops = {3, 6, 8}, .marks = marks, .input = rt::Pointer::Press}));
    // This path starts at the container, while the lever below names the same door clip just
    // "door", as its neighbour in the holder.
    r.bind("slot", itemHotspot(s, {.items = {{.flag = "aup", .icon = "objecta"}}, .otherwise = "scene1.door"}));
    // Waits on frame 2, since frame 1 is the empty slot. A pull plays to the check on frame 4:
    // with w1 set it stays there and sends the door to "unlock", otherwise it plays on to 7 and
    // returns to 2. Sending it back to 1 would show the slot again and ask for the item a second
    // time.
    r.bind("lever1", checkButton(s, {.event = rt::Pointer::Press,
                                     .clickSound = "lever",
                                     .waitFrame = 2,
                                     .check = {.frame = 4, .lock = {.flags = {"w1"}},
                                               .opens = {.path = "door", .label = "unlock"}},
                                     .run = {.back = {{7, 2}}}}));
    // Has no slot, so it waits on frame 1 and a failed pull returns there.
    r.bind("lever2", checkButton(s, {.event = rt::Pointer::Press,
                                     .check = {.frame = 4, .lock = {.flags = {"l1"}},
                                               .opens = {.path = "door2", .label = "unlock"}},
                                     .run = {.back = {{7, 1}}}}));
    // Two runs share this timeline. A rattle starts from frame 1 and is sent back on 9; the
    // opening starts at "unlock" on 12, past that turning point, and so runs through to its stop
    // on 20.
    r.bind("door", runClip({.stops = {1, 20}, .back = {{9, 1}}}));
    // The view and the sound both belong to frame 2, the first frame entered after the click. From
    // there the opener plays on by itself until 9 sends it back to 1.
    r.bind("opener", viewOpener({.view = "view",
                                 .playOnOpen = true,
                                 .openFrame = 2,
                                 .run = {.stops = {20}, .sounds = {{2, "rattlewav"}}, .back = {{9, 1}}}}));
    r.bind("man", wantingCharacter(s, {.take = {.flag = "aup", .icon = "objecta"},
                                       .success = PlayOn{},
                                       .backOnRefusal = true,
                                       .run = {.stops = {3}}}));
    // The success run starts at "cut" on frame 5, beyond the frame 4 that leads back to 1, so it
    // is not turned back. It takes the item on 7 and gives on 10. Both concern the same icon,
    // which lets one icon show the loss and the return.
    r.bind("stalk", itemTarget(s, {.take = {.flag = "aup", .icon = "objecta"},
                                   .success = Gives{.from = "cut", .frame = 10, .icon = "objecta"},
                                   .takeFrame = 7,
                                   .run = {.back = {{4, 1}}}}));
    r.bind("brazier", socket(s, {.items = {{.flag = "aup", .icon = "objecta"}},
                                 .keepsItems = true,
                                 .counter = "gate",
                                 .takenFrame = 2,
                                 .takenSound = "rattlewav"}));
    // Frame 1 is an empty count, frame 2 one piece and frame 3 two, so a count of 2 ends on the
    // last frame and sets coindone.
    r.bind("coins", counterIcon(s, "coinup", {.doneFlag = "coindone", .count = 2}));
    r.bind("shield", countedPickup({.counter = "objectcoin", .pickedFrame = 6, .flash = Flash::PlayOn}));
    // The counter rests on 2 after the first step; the second lets it run on to the stop on 4.
    // That stop comes from addRun, which changes `gate` and therefore stands before the bind.
    rt::Behaviour gate = stepCounter({.waiting = 2});
    addRun(gate, {.stops = {4}});
    r.bind("gate", gate);
}

// Clicks go through release and press, which add the "scene.scene1." prefix and hide the base
// versions. Lookups by frame, at and find start at the container instead, so the same wheel is
// "wheel.playnowbutton" to a click and "scene1.wheel" to a lookup.
struct Stage : testing_game::ContainerStage {
    Stage() : ContainerStage(kStage, bindStage) {}
    void start() {
        ContainerStage::start();
        // No piece in this room hands the item out at the start, so its icon is put straight on
        // the frame where it is owned. The container has to be started before its clips can be
        // reached.
        at("inventoryg.objects.objecta").gotoAndStop(2);
    }
    void release(const std::string& path) { TestGame::release("scene.scene1." + path); }
    void press(const std::string& path) { TestGame::press("scene.scene1." + path); }
    // Sets up the state of a selected item directly, without a click on the icon: the flag on the
    // container and the inventory's third frame. The two belong together, so change both or
    // neither.
    void select() {
        ctr().set("aup", true);
        at("inventoryg").gotoAndStop(3);
    }
    // Presses the wheel and lets it run to its next stop.
    void turn() {
        press("wheel.playnowbutton");
        ticks(3);
    }
};

TEST(Wheel, EachPressRunsOnToItsNextStopAndEachCodeHoldsOnlyOnItsFrame) {
    struct Step {
        int frame;
        bool w1, l1;
    } steps[] = {{3, true, false}, {6, false, true}, {8, false, false}, {1, false, false}, {3, true, false}};
    Stage s;
    s.start();
    // The wheel is bound to the press, so this stands for a click whose press was elsewhere.
    s.release("wheel.playnowbutton");
    s.ticks(3);
    EXPECT_EQ(s.frame("scene1.wheel"), 1) << "a release does not turn it";
    // The fifth press starts a second lap: back on 3, w1 has to become true again after having
    // been cleared on 6.
    for (const Step& st : steps) {
        s.turn();
        EXPECT_EQ(s.frame("scene1.wheel"), st.frame);
        EXPECT_EQ(s.ctr().isTrue("w1"), st.w1) << st.frame;
        EXPECT_EQ(s.ctr().isTrue("l1"), st.l1) << st.frame;
    }
}

// Each lever is pulled once with its own code and once with the other's. Two turns leave the wheel
// on 6, where l1 holds and w1 does not, so lever1 fails there and lever2 succeeds.
TEST(PullLever, EachLeverReadsItsOwnCodeAndStaysPulledUnarmedOnIt) {
    struct Case {
        const char* lever;
        const char* door;
        int turns;    // the wheel's presses before the pull: 1 sets the first code, 2 the second
        int rest;     // where the lever waits between pulls
        bool opens;
    } cases[] = {{"lever1", "door", 1, 2, true}, {"lever1", "door", 2, 2, false},
                 {"lever2", "door2", 2, 1, true}, {"lever2", "door2", 1, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.lever) + " after " + std::to_string(k.turns) + " turns");
        Stage s;
        s.start();
        // Only lever1 rests on 2, and it gets there only once the item has been put into its slot.
        if (k.rest == 2) {
            s.select();
            s.release("lever1.slot.playnowbutton");
            s.ticks();
        }
        ASSERT_EQ(s.frame(std::string("scene1.") + k.lever), k.rest);
        for (int t = 0; t < k.turns; ++t) s.turn();
        s.release(std::string(k.lever) + ".playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame(std::string("scene1.") + k.lever), k.rest) << "a release does not pull it";
        s.press(std::string(k.lever) + ".playnowbutton");
        // Six ticks carry lever2 from 1 to 7, the longer of the two failed pulls, so both are back
        // at rest by now. A pull that succeeded has been standing on 4 since its check.
        s.ticks(6);
        const std::string lever = std::string("scene1.") + k.lever;
        EXPECT_EQ(s.frame(lever), k.opens ? 4 : k.rest);
        // The opened door is still running, so the test asks only whether it has passed "unlock"
        // on 12. A door that was not opened stays below that.
        EXPECT_EQ(s.frame(std::string("scene1.") + k.door) >= 12, k.opens);
        // The hit area lies on the waiting frame alone, so a lever held on 4 has none and cannot
        // be pulled again.
        EXPECT_EQ(s.ctr().find(lever + ".playnowbutton") != nullptr, !k.opens) << "a pulled lever is unarmed";
        // The streamed part is evaluated only when the expectation fails, that is, when there is
        // an entry, so front() is not called on an empty list.
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(LeverSlot, WithoutTheItemRattlesItsDoorWithItFitsTheLeverAndIsGone) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "lever held" : "no lever");
        Stage s;
        s.start();
        if (held) s.select();
        s.release("lever1.slot.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame("scene1.door"), held ? 1 : 2);
        EXPECT_EQ(s.frame("scene1.lever1"), held ? 2 : 1);
        EXPECT_EQ(s.frame("inventoryg.objects.objecta"), held ? 1 : 2);
        // The slot is placed on the lever's first frame only; fitting the lever moves it to 2 and
        // so removes the slot.
        EXPECT_EQ(s.ctr().find("scene1.lever1.slot") == nullptr, held);
        // From frame 2 the rattle needs seven ticks to reach 9; the eighth is spare. With the item
        // held the door was not touched and is on 1 throughout.
        s.ticks(8);
        EXPECT_EQ(s.frame("scene1.door"), 1) << "the rattle comes back shut";
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(RattlingViewOpener, ShowsTheViewAsItRattlesAndComesBackToBeTappedAgain) {
    Stage s;
    s.start();
    s.release("opener.playnowbutton");
    // Checked before any tick: the container changes when the opener enters its frame 2, not
    // inside the click.
    EXPECT_EQ(s.ctr().frame(), 2) << "the click only sets the opener playing";
    s.ticks();
    EXPECT_EQ(s.ctr().frame(), 3);
    EXPECT_EQ(s.ctr().currentLabel(), "view");
    EXPECT_FALSE(s.ctr().playing()) << "the view's frame stops the container";
    EXPECT_EQ(s.played("rattlewav"), 1);
    // Seven ticks take the opener from 2 to 9, which sends it back to 1. It has to rest there
    // although 1 is not among its stops, or it would rattle again and show the view unasked.
    s.ticks(7);
    EXPECT_EQ(s.frame("scene1.opener"), 1);
    EXPECT_FALSE(s.at("scene1.opener").playing());
}

TEST(WantingCharacter, ASuccessThatPlaysOnEntersItsNextFrameATickLaterARefusalWaitsAgain) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "item held" : "no item");
        Stage s;
        s.start();
        if (held) s.select();
        s.release("man.playnowbutton");
        // After one tick the success is on frame 2 and the item has gone from the inventory, while
        // a refusal is already back on 1.
        s.ticks();
        EXPECT_EQ(s.frame("scene1.man"), held ? 2 : 1);
        EXPECT_EQ(s.frame("inventoryg.objects.objecta"), held ? 1 : 2);
        // The second tick tells the two apart: PlayOn carries the success into its stop on 3, and
        // the refusal stays put.
        s.ticks();
        EXPECT_EQ(s.frame("scene1.man"), held ? 3 : 1);
        EXPECT_FALSE(s.at("scene1.man").playing());
    }
}

// The ticks in the table are counted from the row before. On frames 5 and 6 the item is still
// selected and shown; on 7 the flag and the icon go together. On 10 the icon is back but the flag
// stays false, so the item given has to be selected anew.
TEST(ItemTarget, ARunThatUsesTheItemUpLateKeepsItSelectedUntilThen) {
    struct Step {
        int ticks, frame;
        bool selected;
        int icon;
    } steps[] = {{1, 5, true, 2}, {1, 6, true, 2}, {1, 7, false, 1}, {3, 10, false, 2}};
    Stage s;
    s.start();
    s.select();
    s.release("stalk.playnowbutton");
    for (const Step& st : steps) {
        s.ticks(st.ticks);
        EXPECT_EQ(s.frame("scene1.stalk"), st.frame);
        EXPECT_EQ(s.ctr().isTrue("aup"), st.selected) << st.frame;
        EXPECT_EQ(s.frame("inventoryg.objects.objecta"), st.icon) << st.frame;
    }
    EXPECT_FALSE(s.at("scene1.stalk").playing());
    EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
}

TEST(SocketKeepingItsTool, EachPlaceCountsOnceAndTheToolStaysToBeSelectedAgain) {
    struct Take {
        const char* place;
        bool selected;
        int gate;  // the step counter after the click
    } takes[] = {{"brazier1", false, 1}, {"brazier1", true, 2}, {"brazier2", true, 4}};
    // One stage serves all three clicks, because the gate adds up: 1 after the refused click, 2
    // after the first brazier, and 4 once the second lets it run on.
    Stage s;
    s.start();
    for (const Take& t : takes) {
        SCOPED_TRACE(std::string(t.place) + (t.selected ? " with the tool" : " without"));
        // Needed before each use, since the use before it cleared the selection although the tool
        // itself stayed.
        if (t.selected) s.select();
        s.release(std::string(t.place) + ".playnowbutton");
        // The second tick is for the gate, which has to get from 2 through 3 to its stop on 4.
        s.ticks(2);
        EXPECT_EQ(s.frame(std::string("scene1.") + t.place), t.selected ? 2 : 1);
        EXPECT_EQ(s.frame("scene1.gate"), t.gate);
        EXPECT_EQ(s.frame("inventoryg.objects.objecta"), 2) << "the tool stays";
        EXPECT_FALSE(s.ctr().isTrue("aup")) << "and has to be selected again";
        // A lit brazier stands on frame 2, where it has no hit area, and so it cannot be clicked
        // to count a second time.
        EXPECT_EQ(s.ctr().find(std::string("scene1.") + t.place + ".playnowbutton") == nullptr, t.selected);
    }
    // One sound for each brazier that took the tool; the refused click plays none.
    EXPECT_EQ(s.played("rattlewav"), 2);
    EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
}

TEST(CountedPickup, TwoPiecesPickedAtOnceCountTwiceAtTheEndOfTheirPickRun) {
    Stage s;
    s.start();
    // Both clicks fall before the first tick, so the two runs reach frame 6 in the same tick. That
    // is the case at risk: if both read the counter before either moved it, one piece would be
    // lost.
    s.release("shield1.playnowbutton");
    s.release("shield2.playnowbutton");
    // Four ticks bring the shields from 1 to 5, one short of the picked frame; the next tick
    // counts both.
    s.ticks(4);
    EXPECT_EQ(s.frame("inventoryg.objects.objectcoin"), 1) << "nothing counts before the picked frame";
    s.ticks();
    EXPECT_EQ(s.frame("scene1.shield1"), 6);
    // Two steps in one tick, from 1 to 3. A result of 2 would mean that one of the pieces was
    // dropped.
    EXPECT_EQ(s.frame("inventoryg.objects.objectcoin"), 3);
    EXPECT_TRUE(s.ctr().isTrue("coindone"));
    EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
}

}  // namespace
