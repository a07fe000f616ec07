// The mechanics the court, the dungeon, the bazaar and the desert temple bring to the blocks: a piece that
// runs between stop frames (a hanging chain), a fitted lever pulled by a pull control placed on its fitted
// frame, a target whose take steps a counter beside it or drives its own children, and a character whose
// success sends its parent to a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container_stage.h"
#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/item_target.h"
#include "stages/common/pull_lever.h"
#include "stages/common/scene_container.h"
#include "stages/common/socket.h"
#include "stages/common/step_control.h"
#include "stages/common/wanting_character.h"

namespace {

using namespace game;

// The levers' pull control lies on their fitted frame 2 only; the plane's body on the plane's frame 1.
const char* kStage = R"({
 "sounds": {"gong": 1, "pop": 0.2, "rattlewav": 0.5, "screwwav": 0.3, "LEVERfadeoutwav": 0.5, "unlock": 0.5},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"frames": 2, "children": [{"name": "scene", "class": "ctr", "frame": 2, "depth": 1}]},
  "ctr": {"frames": 2, "children": [
    {"name": "scene1", "class": "holder", "frames": [1, 2], "depth": 1},
    {"name": "inventoryg", "class": "inv", "frames": [1, 2], "depth": 2, "rect": [0, 900]}]},
  "inv": {"frames": 3, "children": [
    {"name": "objects", "class": "obj", "frames": [1, 3], "depth": 1},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 3},
    {"name": "playnowbutton2", "class": "hit", "frames": [2, 3], "depth": 4}]},
  "obj": {"children": [
    {"name": "objecttool", "class": "icon", "frame": 1, "depth": 1},
    {"name": "objectother", "class": "icon", "frame": 1, "depth": 2}]},
  "icon": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 2, "depth": 1}]},
  "pullctl": {"size": [10, 10], "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "holder": {"children": [
    {"name": "chain", "class": "chain", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "lever", "class": "lever", "frame": 1, "depth": 2, "rect": [100, 0]},
    {"name": "peglever", "class": "peglever", "frame": 1, "depth": 3, "rect": [200, 0]},
    {"name": "cage", "class": "cage", "frame": 1, "depth": 4, "rect": [300, 0]},
    {"name": "basin", "class": "basin", "frame": 1, "depth": 5, "rect": [400, 0]},
    {"name": "counter", "class": "counter", "frame": 1, "depth": 6, "rect": [500, 0]},
    {"name": "gate", "class": "gate", "frame": 1, "depth": 7, "rect": [600, 0]},
    {"name": "plane", "class": "plane", "frame": 1, "depth": 8, "rect": [700, 0]}]},
  "chain": {"frames": 24, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 24], "depth": 1}]},
  "lever": {"frames": 20, "children": [
    {"name": "pull", "class": "pullctl", "frame": 2, "depth": 1},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 2, "rect": [0, 20]}]},
  "peglever": {"frames": 20, "children": [
    {"name": "pull", "class": "pullctl", "frame": 2, "depth": 1},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 2, "rect": [0, 20]}]},
  "cage": {"frames": 16},
  "basin": {"frames": 34, "labels": {"unlock": 10},
            "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "counter": {"frames": 3},
  "gate": {"frames": 28, "labels": {"done": 20}, "children": [
    {"name": "redbull", "class": "bull", "frames": [1, 28], "depth": 1, "rect": [0, 20]},
    {"name": "door", "class": "gatedoor", "frames": [1, 28], "depth": 2, "rect": [0, 40]},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 3}]},
  "bull": {"frames": 27},
  "gatedoor": {"frames": 2},
  "plane": {"frames": 10, "children": [{"name": "body", "class": "body", "frame": 1, "depth": 1}]},
  "body": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]}
 }
})";

// The flags live on the container here, so the tests set and read them through ctr() and not on
// GameRoot.
constexpr const StageConventions& kConventions = kFlagsOnContainer;

// A chain of five positions: code a wants frame 5, codes b and c frame 20; frame 21 clears them.
std::vector<FlagMark> chainMarks() {
    // wantedFrame gives a list of marks for one flag, so the lists for b and c are appended to the
    // one for a. Both of those flags share frame 20, so a chain standing there satisfies two codes
    // at once.
    std::vector<FlagMark> m = wantedFrame(5, "a");
    for (const char* f : {"b", "c"})
        for (const FlagMark& k : wantedFrame(20, f)) m.push_back(k);
    return m;
}

// A lever fitted with the tool and pulled by its pull control; its code opens the cage.
PullLever lever(int toFrame) {
    // With toFrame 0 the lever plays on from frame 1 and reaches its fitted frame 2 a tick after
    // the click; with 2 the click itself puts it there. After a pull the run reaches frame 9: if
    // c1 is true it stays there and the cage plays, otherwise it runs on to 18 and goes back to
    // frame 2, where it can be pulled again.
    return {.take = {.flag = "toolup", .icon = "objecttool", .toFrame = toFrame},
            .fittedSound = "screwwav",
            .pullHitArea = "",
            .pullSound = "LEVERfadeoutwav",
            .check = {.frame = 9, .lock = {.flags = {"c1"}}, .opens = {.path = "cage"}},
            .returnFrame = 18};
}

// The names are the class keys of kStage, not the instance names: the container's instance is
// "scene" but its class is "ctr". The classes hit and holder get no behaviour, as they only carry
// a shape or children.
void bindStage(rt::Registry& r) {
    const StageConventions& s = kConventions;
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(s, {.frames = 2}));
    // Frame 1 of the inventory clears the flags listed here, so a new held item needs its flag in
    // this list or it would stay selected after a close.
    r.bind("inv", stageInventory(s, {.heldFlags = {"toolup", "otherup"}}));
    // No test in this file clicks an icon; select() raises the flags directly, so this flag plays
    // no part in the checks.
    r.bind("icon", itemIcon(s, {.flag = "unused"}));
    // The control is a child of the lever, so the Parent form moves the lever itself. It answers a
    // press, while the lever's own button answers a release.
    r.bind("pullctl", stepControl({.form = StepForm::Parent, .sound = "", .event = rt::Pointer::Press,
                                   .startsHitArea = false}));
    // From the last stop, 20, the run passes 21 to 24 and wraps to frame 1, which closes the cycle
    // of five positions on 24 frames.
    r.bind("chain", cyclingPiece(s, {.stops = {1, 5, 10, 15, 20}, .marks = chainMarks(), .input = rt::Pointer::Press}));
    r.bind("lever", pullLever(s, lever(0)));
    r.bind("peglever", pullLever(s, lever(2)));
    r.bind("cage", drivenClip({.sounds = {{2, "unlock"}}, .stopFrame = 16}));
    // The test falls on frame 2. With the tool the clip jumps to "unlock" (10) and runs to its
    // stop on 34; without it the clip runs on to 9 and returns to 1.
    r.bind("basin", itemTarget(s, {.take = {.flag = "toolup", .icon = "objecttool", .counter = "counter"},
                                   .testSound = kRattleAfterTest,
                                   .success = PlayFrom{"unlock"},
                                   .run = {.stops = {34}, .back = {{9, 1}}}}));
    r.bind("counter", stepCounter({.waiting = 3}));
    // A take sends two of the gate's own children to a frame, steps = 0 meaning that the paths
    // start at the gate. The gate itself stays on its test frame 2 after a success, and without
    // the tool it runs to 13 and returns to 1.
    r.bind("gate", itemTarget(s, {.take = {.flag = "toolup",
                                           .icon = "objecttool",
                                           .drives = {{.steps = 0, .path = "redbull", .frame = 3},
                                                      {.steps = 0, .path = "door", .frame = 2}}},
                                  .testSound = kRattleAfterTest,
                                  .success = StayOnTest{},
                                  .run = {.stops = {28}, .back = {{13, 1}}}}));
    // The driven children must hold the frame they are sent to, or the check made 20 ticks later
    // would find them elsewhere.
    r.bind("bull", testing_game::stopping(27));
    r.bind("gatedoor", testing_game::stopping(2));
    r.bind("plane", testing_game::stopping());
    // The body is nested one level deeper than the other targets: body, plane, scene1, container
    // makes three steps up to the flags. Its success moves the plane, not the body.
    r.bind("body", wantingCharacter(s, {.take = {.flag = "otherup", .icon = "objectother"},
                                        .success = PlayParent{2},
                                        .backOnRefusal = true,
                                        .toContainer = 3}));
}

// Paths given to at() and frame() start at the container, while release() and press() here take a
// path inside scene1 and add the prefix from GameRoot.
struct Stage : testing_game::ContainerStage {
    Stage() : ContainerStage(kStage, bindStage) {}
    void start() {
        ContainerStage::start();
        // Both icons are put on frame 2 so that a take, which sends the icon back to frame 1, can
        // be told from no take.
        for (const char* icon : {"objecttool", "objectother"}) at("inventoryg.objects." + std::string(icon)).gotoAndStop(2);
    }
    void release(const std::string& path) { TestGame::release("scene.scene1." + path); }
    void press(const std::string& path) { TestGame::press("scene.scene1." + path); }
    // Does what a click on an icon would lead to: the flag is true and the inventory stands on its
    // item-held frame 3. A flag raised by an earlier call is left as it is, so two items can be
    // held at once.
    void select(const std::string& flag) {
        ctr().set(flag, true);
        at("inventoryg").gotoAndStop(3);
    }
};

TEST(ChainPiece, RunsFromStopToStopAndEachFlagHoldsOnlyWhileItStandsOnItsFrame) {
    // An empty value stands for a flag that no mark has touched yet, which differs from false.
    // After two presses the chain has left frame 5, so a is false, while b is still unset because
    // frame 20 has not been reached.
    struct Case {
        int presses;
        int frame;
        rt::Value a, b;  // the code flags after the presses
    } cases[] = {{0, 1, {}, {}},      {1, 5, true, {}},       {2, 10, false, {}},   {3, 15, false, {}},
                 {4, 20, false, true}, {5, 1, false, false},  {6, 5, true, false}};
    for (const auto& c : cases) {
        Stage s;
        s.start();
        // The first run is the shortest, four frames from 1 to 5, so two ticks leave the chain
        // still running when the second press comes. The eight ticks of a round also cover the
        // longest run, five frames from 20 round to 1.
        for (int i = 0; i < c.presses; ++i) {
            s.press("chain.playnowbutton");
            s.ticks(2);
            s.press("chain.playnowbutton");  // a press while it runs does not skip a stop
            s.ticks(6);
        }
        SCOPED_TRACE(c.presses);
        EXPECT_EQ(s.frame("scene1.chain"), c.frame);
        EXPECT_FALSE(s.at("scene1.chain").playing());
        // Comparing the texts keeps unset and false apart; a plain truth test would accept either.
        EXPECT_EQ(s.ctr().get("a").text(), c.a.text());
        EXPECT_EQ(s.ctr().get("b").text(), c.b.text());
        // Checked against the value for b, since both flags are marked on the same frame.
        EXPECT_EQ(s.ctr().get("c").text(), c.b.text());
    }
    // A release alone moves nothing.
    Stage s;
    s.start();
    s.release("chain.playnowbutton");
    s.ticks(6);
    EXPECT_EQ(s.frame("scene1.chain"), 1);
}

TEST(PullLever, APullControlOnTheFittedFramePullsItAndNothingPullsItEmptyOrPulled) {
    struct Case {
        const char* lever;
        bool code;
        int fitTicks;  // ticks from the fit to the fitted frame: one for a lever that plays on, none for one sent there
    } cases[] = {{"lever", false, 1}, {"lever", true, 1}, {"peglever", false, 0}, {"peglever", true, 0}};
    // Both levers go through the same steps, so the two ways of fitting must end in the same state
    // and differ only in the tick at which frame 2 is reached.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lever) + (c.code ? " right code" : " wrong code"));
        Stage s;
        s.start();
        const std::string lever = c.lever;
        s.release(lever + ".playnowbutton");  // nothing selected: nothing happens
        s.ticks(3);
        EXPECT_EQ(s.frame("scene1." + lever), 1);
        // The pull control is placed on frame 2 only, so on frame 1 there is no clip to press.
        EXPECT_EQ(s.at("scene1." + lever).find("pull"), nullptr);  // no pull without the item
        s.select("otherup");
        s.release(lever + ".playnowbutton");  // another item: nothing either
        s.ticks(3);
        EXPECT_EQ(s.frame("scene1." + lever), 1);
        // A take would have closed the inventory to frame 1; staying on 3 shows that the wrong
        // item was not used.
        EXPECT_EQ(s.frame("inventoryg"), 3);

        // otherup is still true from the step before, so this also shows that a second held item
        // does not hinder the fit.
        s.select("toolup");
        s.release(lever + ".playnowbutton");
        EXPECT_EQ(s.frame("scene1." + lever), c.fitTicks == 0 ? 2 : 1);
        s.ticks(c.fitTicks);
        EXPECT_EQ(s.frame("scene1." + lever), 2);
        EXPECT_EQ(s.played("screwwav"), 1);
        EXPECT_EQ(s.frame("inventoryg.objects.objecttool"), 1);
        EXPECT_EQ(s.frame("inventoryg"), 1);

        // The code is set after the fit and before the pull, because it is read when the run
        // passes frame 9.
        s.ctr().set("c1", c.code);
        s.release(lever + ".pull.playnowbutton");  // the pull acts on a press
        s.ticks(2);
        EXPECT_EQ(s.frame("scene1." + lever), 2);
        s.press(lever + ".pull.playnowbutton");
        // Thirty ticks cover the longer paths: 2 to 9 and then the cage's run to 16, or 2 to 18
        // and the return to 2.
        s.ticks(30);
        EXPECT_EQ(s.played("LEVERfadeoutwav"), 1);
        EXPECT_EQ(s.frame("scene1." + lever), c.code ? 9 : 2);
        EXPECT_EQ(s.played("screwwav"), c.code ? 1 : 2);  // fitted again, it sounds again
        EXPECT_EQ(s.frame("scene1.cage"), c.code ? 16 : 1);
        EXPECT_EQ(s.at("scene1." + lever).find("pull") != nullptr, !c.code);  // pulled, nothing pulls it again
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(ItemTarget, ATakeStepsTheCounterBesideItOrDrivesItsChildrenAndSoundsEitherWay) {
    // With the item the basin is on 10 after one tick and on 30 twenty ticks later, still short of
    // its stop on 34. The gate is on 2 both times, because its success does not move it.
    struct Case {
        const char* target;
        bool item;
        int frameAfterClick;  // one tick after the click
        int frameLater;       // 20 ticks on
    } cases[] = {{"basin", false, 2, 1}, {"basin", true, 10, 30}, {"gate", false, 2, 1}, {"gate", true, 2, 2}};
    for (const auto& c : cases) {
        const std::string target = c.target;
        SCOPED_TRACE(target + (c.item ? " with the item" : " without"));
        Stage s;
        s.start();
        if (c.item) s.select("toolup");
        s.release(target + ".playnowbutton");
        s.ticks(1);
        EXPECT_EQ(s.frame("scene1." + target), c.frameAfterClick);
        // The rattle belongs to the test, not to its result, so it is heard once in each case.
        EXPECT_EQ(s.played("rattlewav"), 1);
        EXPECT_EQ(s.frame("inventoryg.objects.objecttool"), c.item ? 1 : 2);
        s.ticks(20);
        EXPECT_EQ(s.frame("scene1." + target), c.frameLater);
        // The basin's take steps a clip beside it, from frame 1 to 2, whereas the gate's take
        // moves clips inside it.
        if (target == "basin") {
            EXPECT_EQ(s.frame("scene1.counter"), c.item ? 2 : 1);
        } else {
            EXPECT_EQ(s.frame("scene1.gate.redbull"), c.item ? 3 : 1);
            EXPECT_EQ(s.frame("scene1.gate.door"), c.item ? 2 : 1);
            // The gate must be at rest in both cases: on frame 2 after a take, on frame 1 after
            // its run back.
            EXPECT_FALSE(s.at("scene1.gate").playing());
        }
    }
}

TEST(WantingCharacter, ASuccessCanSendItsParentToAFrameAtOnce) {
    for (bool item : {false, true}) {
        SCOPED_TRACE(item);
        Stage s;
        s.start();
        if (item) s.select("otherup");
        s.release("plane.body.playnowbutton");
        s.ticks(1);
        EXPECT_EQ(s.frame("scene1.plane"), item ? 2 : 1);
        // The body is placed on the plane's frame 1 only, so after a success it is gone and its
        // frame can be read only in the refused case.
        if (!item) {
            EXPECT_EQ(s.frame("scene1.plane.body"), 1);  // without its item it waits again
        }
        // One more tick shows that the plane plays on from frame 2 and does not stop there.
        s.ticks(1);
        EXPECT_EQ(s.frame("scene1.plane"), item ? 3 : 1);
    }
}

}  // namespace
