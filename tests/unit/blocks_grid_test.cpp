// The on/off grid: two-state pieces and the doors that test them against a pattern of on and off,
// one that takes a key before its first try and one that tries from its first click.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"
#include "stages/common/grid_door.h"
#include "stages/common/inventory.h"
#include "stages/common/item_icon.h"
#include "stages/common/scene_container.h"
#include "container_stage.h"

namespace {

using namespace game;

// The key door's hit area lies on every frame, so only the block keeps a tap on the open door idle; the
// second key door's lies on the frames up to the fitted one only. Their key goes in from frame 8, two
// frames before the fitted frame 10.
const std::string kStage = testing_game::containerStageJson(
    R"("rattlewav": 0.5, "screwwav": 0.3, "unlock": 0.5, "buttonpressing": 0.3)",
    {{"objectkey", "icon"}, {"objectmachette", "icon"}, {"objectcup", "icon"}}, R"(
  "holder": {"children": [
    {"name": "c1", "class": "circle1", "frame": 1, "depth": 1},
    {"name": "c2", "class": "circle2", "frame": 1, "depth": 2},
    {"name": "c3", "class": "circle3", "frame": 1, "depth": 3},
    {"name": "c4", "class": "circle4", "frame": 1, "depth": 4},
    {"name": "door", "class": "griddoor", "frame": 1, "depth": 5},
    {"name": "s1", "class": "square1", "frame": 1, "depth": 6},
    {"name": "s2", "class": "square2", "frame": 1, "depth": 7},
    {"name": "s3", "class": "square3", "frame": 1, "depth": 8},
    {"name": "wall", "class": "walldoor", "frame": 1, "depth": 9},
    {"name": "door2", "class": "griddoor2", "frame": 1, "depth": 10}]},
  "circle1": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 2], "depth": 1}]},
  "circle2": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 2], "depth": 1}]},
  "circle3": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 2], "depth": 1}]},
  "circle4": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 2], "depth": 1}]},
  "square1": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 2], "depth": 1}]},
  "square2": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 2], "depth": 1}]},
  "square3": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 2], "depth": 1}]},
  "griddoor": {"frames": 27, "labels": {"in": 8, "unlock": 16},
               "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 27], "depth": 1}]},
  "griddoor2": {"frames": 27, "labels": {"in": 8, "unlock": 16},
                "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 10], "depth": 1}]},
  "walldoor": {"frames": 30, "labels": {"unlock": 11},
               "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 30], "depth": 1}]})");

constexpr const StageConventions& kConventions = kFlagsOnContainer;

// The key door's pattern: circles 2 and 3 on, 1 and 4 off. The wall door's: squares 1 and 3 on, 2 off.
const DialLock kCircles{.flags = {"cir02", "cir03"}, .off = {"cir01", "cir04"}};
const DialLock kSquares{.flags = {"square01", "square03"}, .off = {"square02"}};

// The door that takes the key and retires the machete with it, as the desert temple's does.
GridDoor keyDoor() {
    return {.key = GridKey{.flag = "keyup", .icons = {"objectmachette", "objectkey"}},
            .door = {.check = {.frame = 12, .lock = kCircles, .opens = {.from = From::Self, .label = "unlock"}},
                     .run = {.sounds = {{11, "screwwav"}, {19, "unlock"}}, .backLabel = {{15, "in"}}},
                     .openFrame = 27}};
}

// The door without a key, which tests on frame 2 and sounds after the test, as the castle's wall door does.
GridDoor wallDoor() {
    return {.door = {.check = {.frame = 2,
                               .lock = kSquares,
                               .opens = {.from = From::Self, .label = "unlock"},
                               .sound = "buttonpressing",
                               .soundAfterTest = true},
                     .run = {.sounds = {{14, "unlock"}}, .back = {{10, 1}}},
                     .openFrame = 30}};
}

void bindStage(rt::Registry& r) {
    const StageConventions& s = kConventions;
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(s, {.frames = 2}));
    r.bind("inv", stageInventory(s, {.heldFlags = {"keyup", "machetteup", "cupup"}}));
    r.bind("icon", itemIcon(s, {.flag = "unused"}));
    for (int k = 1; k <= 4; ++k)
        r.bind("circle" + std::to_string(k), cyclingPiece(s, {.positions = 2, .marks = onOff("cir0" + std::to_string(k))}));
    for (int k = 1; k <= 3; ++k)
        r.bind("square" + std::to_string(k),
               cyclingPiece(s, {.positions = 2, .marks = onOff("square0" + std::to_string(k)), .sound = "screwwav"}));
    r.bind("griddoor", gridDoor(s, keyDoor()));
    r.bind("griddoor2", gridDoor(s, keyDoor()));
    r.bind("walldoor", gridDoor(s, wallDoor()));
}

// The fixture stage; paths are under the scene container, pointer events under its room holder.
struct Stage : testing_game::ContainerStage {
    Stage() : ContainerStage(kStage, bindStage) {}
    void start() {
        ContainerStage::start();
        for (const char* icon : {"objectkey", "objectmachette", "objectcup"}) at("inventoryg.objects." + std::string(icon)).gotoAndStop(2);
    }
    void release(const std::string& path) { TestGame::release("scene.scene1." + path); }
    // A click on a piece or a door, and the frames it runs.
    void tap(const std::string& clip, int frames = 0) {
        release(clip + ".playnowbutton");
        ticks(frames);
    }
    // Selects items as their icons do: the flag true, the inventory on its item-held frame.
    void select(const std::vector<std::string>& flags) {
        for (const auto& f : flags) ctr().set(f, true);
        if (!flags.empty()) at("inventoryg").gotoAndStop(3);
    }
    void fitKey(const std::string& door = "door") {
        select({"keyup"});
        tap(door, 3);
    }
};

TEST(GridPiece, AClickTurnsItOnAndASecondOffAgain) {
    Stage s;
    s.start();
    EXPECT_TRUE(s.ctr().isFalse("cir01"));  // created off
    const bool states[] = {true, false, true};
    for (bool on : states) {
        s.tap("c1", 1);
        EXPECT_EQ(s.frame("scene1.c1"), on ? 2 : 1);
        EXPECT_EQ(s.ctr().isTrue("cir01"), on);
        EXPECT_EQ(s.ctr().isFalse("cir01"), !on);
    }
    EXPECT_EQ(s.played("screwwav"), 0);  // the key door's circles are silent
    s.tap("s1", 1);
    s.tap("s1", 1);
    EXPECT_EQ(s.played("screwwav"), 2);  // the wall door's squares sound on each click
}

TEST(GridPattern, OpenOnlyWithEveryFlagOnOrOffAsWantedAndNoneUnset) {
    struct Case {
        std::vector<rt::Value> on, off;  // values of x1, x2 (wanted on) and y1 (wanted off); missing: unset
        bool open;
    } cases[] = {{{true, true}, {false}, true},  {{true, true}, {true}, false}, {{true, false}, {false}, false},
                 {{true, true}, {}, false},      {{true}, {false}, false},     {{}, {}, false}};
    const DialLock lock{.flags = {"x1", "x2"}, .off = {"y1"}};
    for (const auto& c : cases) {
        Stage s;
        s.start();
        for (size_t i = 0; i < c.on.size(); ++i) s.ctr().set("x" + std::to_string(i + 1), c.on[i]);
        for (size_t i = 0; i < c.off.size(); ++i) s.ctr().set("y" + std::to_string(i + 1), c.off[i]);
        EXPECT_EQ(codeRight(s.ctr(), lock), c.open);
    }
}

TEST(GridDoor, TheKeyGoesInOnlyWhenSelectedAndTheFitRetiresTheMachete) {
    struct Case {
        std::vector<std::string> selected;
        bool fits;
    } cases[] = {{{}, false}, {{"cupup"}, false}, {{"machetteup"}, false}, {{"keyup"}, true}, {{"cupup", "keyup"}, true}};
    for (const auto& c : cases) {
        Stage s;
        s.start();
        for (const char* on : {"c2", "c3"}) s.tap(on, 1);  // the right pattern: no try before the key is in
        s.select(c.selected);
        s.tap("door", 1);
        EXPECT_EQ(s.played("rattlewav"), 1);  // with the key too
        EXPECT_EQ(s.frame("scene1.door"), c.fits ? 8 : 2);
        s.ticks(10);
        EXPECT_EQ(s.frame("scene1.door"), c.fits ? 10 : 1);
        EXPECT_FALSE(s.at("scene1.door").playing());
        EXPECT_EQ(s.frame("inventoryg.objects.objectkey"), c.fits ? 1 : 2);
        EXPECT_EQ(s.frame("inventoryg.objects.objectmachette"), c.fits ? 1 : 2);  // selected or not
        EXPECT_EQ(s.frame("inventoryg.objects.objectcup"), 2);
        // The fit closes the inventory, which drops every selection; a refusal leaves them all.
        EXPECT_EQ(s.frame("inventoryg"), c.fits || c.selected.empty() ? 1 : 3);
        for (const auto& f : c.selected) EXPECT_EQ(s.ctr().isTrue(f), !c.fits) << f;
        EXPECT_EQ(s.played("screwwav") + s.played("unlock"), 0);
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(GridDoor, EachTryTestsEveryPieceAgainstOnAndOff) {
    struct Case {
        std::vector<std::string> taps;  // circle clicks before the try
        bool opens;
    } cases[] = {
        {{}, false},                              // all off
        {{"c2", "c3"}, true},                     // the pattern
        {{"c3", "c2"}, true},                     // in any order
        {{"c2", "c3", "c4"}, false},              // one wanted off is on
        {{"c2"}, false},                          // one wanted on is off
        {{"c1", "c2", "c3", "c1"}, true},         // on and off again counts as off
        {{"c1", "c2", "c3", "c4"}, false},
    };
    for (const auto& c : cases) {
        Stage s;
        s.start();
        s.fitKey();
        for (const auto& t : c.taps) s.tap(t, 1);
        s.tap("door", 1);
        EXPECT_EQ(s.frame("scene1.door"), 11);
        EXPECT_EQ(s.played("screwwav"), 1);
        s.ticks(20);
        EXPECT_EQ(s.frame("scene1.door"), c.opens ? 27 : 8);
        EXPECT_FALSE(s.at("scene1.door").playing());
        EXPECT_EQ(s.played("unlock"), c.opens ? 1 : 0);
        EXPECT_EQ(s.played("rattlewav"), 1);  // the fit's only
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(GridDoor, AWrongTryKeepsTheKeyInAndTheNextTryTestsAgain) {
    for (const std::string door : {"door", "door2"}) {
        Stage s;
        s.start();
        s.fitKey(door);
        s.tap("c2", 1);
        s.tap(door, 20);
        EXPECT_EQ(s.frame("scene1." + door), 8) << door;  // back where the key goes in
        // From there one click brings the key in again and the next tries.
        s.tap(door, 5);
        EXPECT_EQ(s.frame("scene1." + door), 10) << door;
        EXPECT_EQ(s.played("screwwav"), 1);
        s.tap("c3", 1);
        s.tap(door, 20);
        EXPECT_EQ(s.frame("scene1." + door), 27) << door;
        EXPECT_EQ(s.played("screwwav"), 2);
        EXPECT_EQ(s.played("rattlewav"), 1);
    }
}

TEST(GridDoor, TheOpenDoorStaysOpenWhatever) {
    Stage s;
    s.start();
    s.fitKey();
    for (const char* on : {"c2", "c3"}) s.tap(on, 1);
    s.tap("door", 3);
    EXPECT_GE(s.frame("scene1.door"), 16);  // on its opening run
    s.tap("c4", 1);                         // the pattern is read on the try only
    s.tap("door", 20);
    EXPECT_EQ(s.frame("scene1.door"), 27);
    // Played on from the open frame it would wrap to frame 1: shut, its key spent.
    for (int i = 0; i < 3; ++i) s.tap("door", 30);
    EXPECT_EQ(s.frame("scene1.door"), 27);
    EXPECT_FALSE(s.at("scene1.door").playing());
    EXPECT_EQ(s.played("unlock"), 1);
    EXPECT_EQ(s.played("screwwav") + s.played("rattlewav"), 2);
}

TEST(GridDoor, WithoutAKeyEachClickTriesAndSoundsAfterTheTest) {
    struct Case {
        std::vector<std::string> taps;
        bool opens;
    } cases[] = {{{}, false}, {{"s1", "s3"}, true}, {{"s1", "s2", "s3"}, false}, {{"s1", "s2", "s3", "s2"}, true}};
    for (const auto& c : cases) {
        Stage s;
        s.start();
        for (const auto& t : c.taps) s.tap(t, 1);
        const int squareSounds = s.played("screwwav");
        s.tap("wall", 1);
        EXPECT_EQ(s.played("buttonpressing"), 1);
        EXPECT_EQ(s.frame("scene1.wall"), c.opens ? 11 : 2);
        s.ticks(30);
        EXPECT_EQ(s.frame("scene1.wall"), c.opens ? 30 : 1);
        EXPECT_EQ(s.played("unlock"), c.opens ? 1 : 0);
        // Open, it stays open; the squares still turn and sound but change nothing.
        s.tap("wall", 30);
        s.tap("s2", 1);
        EXPECT_EQ(s.frame("scene1.wall"), c.opens ? 30 : 1);
        EXPECT_EQ(s.played("buttonpressing"), c.opens ? 1 : 2);
        EXPECT_EQ(s.played("screwwav"), squareSounds + 1);
    }
}

TEST(GridDoor, NamesItsOpenFrameAndTriesKeyAndPatternApart) {
    GridDoor noOpen = wallDoor();
    noOpen.door.openFrame = 0;
    EXPECT_THROW(gridDoor(kConventions, noOpen), std::logic_error);
    GridDoor sameFrame = keyDoor();
    sameFrame.door.check.frame = 2;
    EXPECT_THROW(gridDoor(kConventions, sameFrame), std::logic_error);
}

}  // namespace
