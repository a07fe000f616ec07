// The knight's stage's kinds of pieces: one-hot number dials, a socket dial that takes its item and is
// then turned by a step control inside it, press buttons that step a well which fills on the last, an
// item taken on a press, and a swing that plays a sibling on from where it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/arm.h"
#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/driven_clip.h"
#include "stages/common/fitted_piece.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/ride_clip.h"
#include "stages/common/scene_container.h"
#include "stages/common/socket.h"
#include "stages/common/step_control.h"
#include "stages/common/two_step_target.h"
#include "container_stage.h"

namespace {

using namespace game;

// Hit areas decide when a piece can be used. Those of the statue and the buttons exist on frame 1
// alone, while the socket has its own on frame 1 and the turn clip in its place on frames 2 to 5.
// Lengths must agree with bindStage: the socket's six frames are one empty, four positions and a
// wrap frame, and the well's four are three waiting and one full.
const std::string kStage = testing_game::containerStageJson(R"("screwwav": 0.3, "swing": 0.3)",
                                                              {{"objectdial", "dialicon"}, {"objectgaff", "gafficon"}}, R"(
  "holder": {"children": [
    {"name": "dial", "class": "numberdial", "frame": 1, "depth": 1},
    {"name": "symbols", "class": "socketdial", "frame": 1, "depth": 2},
    {"name": "statue", "class": "statue", "frame": 1, "depth": 3},
    {"name": "doors", "class": "doors", "frame": 1, "depth": 4},
    {"name": "knight", "class": "knight", "frame": 1, "depth": 5}]},
  "numberdial": {"frames": 5, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 5], "depth": 1}]},
  "socketdial": {"frames": 6, "children": [
    {"name": "turn", "class": "turn", "frames": [2, 5], "depth": 1},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 2}]},
  "turn": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "statue": {"frames": 10, "children": [
    {"name": "well", "class": "well", "frames": [1, 10], "depth": 1},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 2}]},
  "well": {"frames": 4},
  "doors": {"children": [
    {"name": "b1", "class": "button", "frame": 1, "depth": 1},
    {"name": "b2", "class": "button", "frame": 1, "depth": 2},
    {"name": "b3", "class": "button", "frame": 1, "depth": 3}]},
  "button": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "knight": {"children": [
    {"name": "swing", "class": "swing", "frame": 1, "depth": 1},
    {"name": "strawman", "class": "strawman", "frame": 1, "depth": 2}]},
  "swing": {"frames": 8},
  "strawman": {"frames": 5})");

constexpr const StageConventions& kConventions = kFlagsOnContainer;

// Names for dial frames 2 to 5. Frame 1 has no digit, so four flags cover five positions.
const std::vector<std::string> kDigits = {"a1", "a2", "a3", "a4"};
// These begin one frame after the fitted socket's blank position: frame 2 shows none, 3 is cross,
// 4 is dots and 5 is bun.
const std::vector<std::string> kSymbols = {"cross", "dots", "bun"};

// Keys are class names from the JSON, not instance names, so the clip "symbols" gets its behaviour
// through "socketdial". The tests count sounds and frames exactly, so changing a parameter here
// shifts their expected numbers.
void bindStage(rt::Registry& r) {
    const StageConventions& s = kConventions;
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(s, {.frames = 2}));
    r.bind("inv", stageInventory(s, {.heldFlags = {"dialup", "gaffup"}}));
    r.bind("dialicon", itemIcon(s, {.flag = "dialup"}));
    r.bind("gafficon", itemIcon(s, {.flag = "gaffup"}));
    r.bind("numberdial", cyclingPiece(s, {.positions = 5, .marks = oneHot(kDigits), .input = rt::Pointer::Press,
                                          .sound = "screwwav"}));
    // Frame 6 wraps to frame 2, not to the empty frame 1, which is why a fitted socket keeps its
    // item. Turns are heard through soundFrames, once for each arrival, because soundOnClick is
    // off. The fit is heard twice, once from useSound and once from arriving on frame 2.
    r.bind("socketdial", socketDial(s, {.fit = {.flag = "dialup", .icon = "objectdial", .useSound = "screwwav"},
                                        .turns = {.positions = 5, .marks = oneHot(kSymbols, 2), .wrap = 6,
                                                  .clickable = false, .sound = "screwwav", .soundOnClick = false,
                                                  .soundFrames = {2, 3, 4, 5}}}));
    // The Parent form makes a click on this child advance the clip that holds it, here the socket
    // dial.
    r.bind("turn", stepControl({.form = StepForm::Parent, .sound = "", .startsHitArea = false}));
    r.bind("statue", twoStepTarget(s, {.steps = {{.flag = "gaffup", .icon = "objectgaff", .event = rt::Pointer::Press}},
                                       .run = {.stops = {10}}}));
    // Three parents up from the well, through statue and scene1, is the container, where the tests
    // read wellfull. Nesting the well deeper in the JSON means raising this count.
    r.bind("well", stepCounter({.waiting = 3, .doneFlag = "wellfull", .toContainer = 3}));
    // Two steps up from a button lead past doors to scene1, and statue.well is found from there. A
    // pressed button stays on frame 2, so it drives the well a single time.
    r.bind("button", drivingClip({.frame = 2, .stops = true, .drives = {{.steps = 2, .path = "statue.well", .plays = true}},
                                  .sound = "screwwav"})
                         .frame(1, restUntilTapped));
    // One step up is the knight, which also holds the strawman. The sound comes on frame 3, one
    // frame before the drive.
    r.bind("swing", drivingClip({.frame = 4, .drives = {{.steps = 1, .path = "strawman", .plays = true}},
                                 .run = {.sounds = {{3, "swing"}}}}));
    r.bind("strawman", drivenClip({.stopFrame = 5}));
}

// The destructor checks for diagnostics, so a loop that builds a new Stage for each case gets that
// check at the end of every pass.
struct Stage : testing_game::ContainerStage {
    Stage() : ContainerStage(kStage, bindStage) { start(); }
    ~Stage() { EXPECT_EQ(diagnostics, std::vector<std::string>{}); }
    // Hides the base method so that paths can start below the container. The qualified call is
    // needed, since a plain release() would call itself.
    void release(const std::string& path) { TestGame::release("scene." + path); }
    void press(const std::string& path) { TestGame::press("scene." + path); }
    // The flags of `names` that are true, in order.
    std::vector<std::string> on(const std::vector<std::string>& names) {
        // False and unset flags are both left out, so a test that must tell them apart has to ask
        // the container directly.
        std::vector<std::string> out;
        for (const auto& n : names)
            if (ctr().isTrue(n)) out.push_back(n);
        return out;
    }
    // Frame 2 shows the icon, which comes first because the icon is clicked below. The inventory's
    // own button is released only from frame 1, so a call made with the inventory already open
    // goes straight to the icon.
    void hold(const std::string& icon) {
        at("inventoryg.objects." + icon).gotoAndStop(2);
        if (frame("inventoryg") == 1) release("inventoryg.playnowbutton");
        release("inventoryg.objects." + icon + ".playnowbutton");
    }
};

TEST(OneHotDial, EachPressTurnsItOnePositionAndFivePressesComeRoundToNone) {
    struct Case {
        int presses;
        std::vector<std::string> on;
    } cases[] = {{0, {}}, {1, {"a1"}}, {3, {"a3"}}, {4, {"a4"}}, {5, {}}, {6, {"a1"}}};
    // A new stage for each case keeps presses from adding up. Six presses run through frames 2, 3,
    // 4, 5, 1 and 2, ending on a1 again.
    for (const Case& k : cases) {
        Stage s;
        EXPECT_EQ(s.on(kDigits), std::vector<std::string>{}) << "frame 1 sets all four false";
        for (int i = 0; i < k.presses; ++i) {
            // If a release also turned the dial, one round would move it two positions and the
            // single-press case would end on a2.
            s.release("scene1.dial.playnowbutton");  // a release alone does not turn it
            s.ticks();
            s.press("scene1.dial.playnowbutton");
            s.ticks();
        }
        EXPECT_EQ(s.on(kDigits), k.on) << k.presses << " presses";
        EXPECT_EQ(s.played("screwwav"), k.presses);
        // on() cannot show this: a digit that is not lit must be false, not merely unset.
        for (const auto& f : kDigits) EXPECT_TRUE(s.ctr().isTrue(f) || s.ctr().isFalse(f)) << f << " is set";
    }
}

TEST(SocketDial, TakesOnlyItsItemThenTurnsThroughItsSymbolsAndNeverEmptiesAgain) {
    Stage s;
    // Another item held: the empty socket does nothing and that item stays held.
    s.hold("objectgaff");
    s.release("scene1.symbols.playnowbutton");
    s.ticks();
    EXPECT_EQ(s.frame("scene1.symbols"), 1);
    EXPECT_TRUE(s.ctr().isTrue("gaffup"));
    EXPECT_EQ(s.played("screwwav"), 0);

    s.hold("objectdial");
    // The item is used up within the release itself, so the icon, inventory and flag are checked
    // before a tick. The dial's move to frame 2 is checked after one.
    s.release("scene1.symbols.playnowbutton");
    EXPECT_EQ(s.frame("inventoryg.objects.objectdial"), 1);
    EXPECT_EQ(s.frame("inventoryg"), 1);
    EXPECT_TRUE(s.ctr().isFalse("dialup"));
    s.ticks();
    EXPECT_EQ(s.frame("scene1.symbols"), 2);
    EXPECT_EQ(s.played("screwwav"), 2);  // the fit, and the fitted frame
    EXPECT_EQ(s.on(kSymbols), std::vector<std::string>{});

    // Its own hit area is gone with the empty socket; the step control turns it, one symbol a turn.
    const std::vector<std::vector<std::string>> turns = {{"cross"}, {"dots"}, {"bun"}, {}, {"cross"}};
    // The fourth turn goes from frame 5 to 2, with no symbol lit, and the fifth lights cross
    // again.
    const int frames[] = {3, 4, 5, 2, 3};
    for (size_t t = 0; t < turns.size(); ++t) {
        s.release("scene1.symbols.turn.playnowbutton");
        s.ticks();
        EXPECT_EQ(s.frame("scene1.symbols"), frames[t]) << "turn " << t + 1;
        EXPECT_EQ(s.on(kSymbols), turns[t]) << "turn " << t + 1;
        EXPECT_FALSE(s.at("scene1.symbols").playing());
    }
    // Two sounds from the fit plus one for each of the five turns.
    EXPECT_EQ(s.played("screwwav"), 7);
}

TEST(PressButtons, EachStepsTheWellOnceAndTheThirdFillsIt) {
    Stage s;
    for (const char* b : {"b1", "b2", "b3"}) {
        // The flag stays unset, not false, until the well is full, and this is still so just
        // before the third button.
        EXPECT_TRUE(s.ctr().get("wellfull").isUnset()) << "not full before " << b;
        s.release(std::string("scene1.doors.") + b + ".playnowbutton");
        s.ticks(2);  // the button reaches its pressed frame, then the well steps
        EXPECT_EQ(s.frame(std::string("scene1.doors.") + b), 2);
        // The hit area lives on frame 1 only, so reaching frame 2 removes it and the button cannot
        // be clicked again.
        EXPECT_EQ(s.ctr().find(std::string("scene1.doors.") + b + ".playnowbutton"), nullptr) << "pressed once only";
    }
    EXPECT_EQ(s.frame("scene1.statue.well"), 4);
    EXPECT_FALSE(s.at("scene1.statue.well").playing());
    EXPECT_TRUE(s.ctr().isTrue("wellfull"));
    EXPECT_EQ(s.played("screwwav"), 3);
}

TEST(ItemStep, TheStatueTakesTheGaffOnAPressOnly) {
    Stage s;
    s.hold("objectgaff");
    s.release("scene1.statue.playnowbutton");
    s.ticks();
    EXPECT_EQ(s.frame("scene1.statue"), 1);
    EXPECT_TRUE(s.ctr().isTrue("gaffup"));
    s.press("scene1.statue.playnowbutton");
    EXPECT_EQ(s.frame("inventoryg.objects.objectgaff"), 1);
    // Nine frames lead from 1 to 10, so the spare ticks show that the statue stays there.
    s.ticks(12);
    EXPECT_EQ(s.frame("scene1.statue"), 10);
    // Without the gaff a press does nothing.
    Stage t;
    t.press("scene1.statue.playnowbutton");
    t.ticks(3);
    EXPECT_EQ(t.frame("scene1.statue"), 1);
}

TEST(DrivingClip, ASwingPlaysItsSiblingOnFromWhereItStands) {
    Stage s;
    while (s.frame("scene1.knight.swing") < 4) {
        EXPECT_EQ(s.frame("scene1.knight.strawman"), 1) << "it waits until the swing plays it";
        s.ticks();
    }
    EXPECT_EQ(s.played("swing"), 1);
    // On the tick that brings the swing to frame 4 the strawman has only been told to play; it
    // moves on the next one.
    EXPECT_EQ(s.frame("scene1.knight.strawman"), 1);
    s.ticks();
    EXPECT_EQ(s.frame("scene1.knight.strawman"), 2);
    // Three ticks take it from 2 to 5, and the other two show that it rests there.
    s.ticks(5);
    EXPECT_EQ(s.frame("scene1.knight.strawman"), 5);
    EXPECT_FALSE(s.at("scene1.knight.strawman").playing());
}

}  // namespace
