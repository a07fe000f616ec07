// The press sequence: five presses counted on a close-up panel, solved when none fell on a wrong
// square; its letterbox, which opens the view and which the solved sequence plays open.
#include <gtest/gtest.h>

#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/press_sequence.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/scene_container.h"
#include "container_stage.h"

namespace {

using namespace game;

// The letterbox's hit area lies on its closed frame only, so an open letterbox cannot be played on.
const char* kStage = R"({
 "sounds": {"gong": 1, "screwwav": 0.3, "error": 0.5, "ding2": 0.3, "unlock": 0.5},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"frames": 2, "children": [{"name": "scene", "class": "ctr", "frame": 2, "depth": 1}]},
  "ctr": {"frames": 3, "labels": {"xmas1": 2, "xmas1puzzle": 3}, "children": [
    {"name": "scene1", "class": "holder", "frames": [1, 3], "depth": 1},
    {"name": "puzzle", "class": "panel", "frame": 3, "depth": 2}]},
  "holder": {"children": [{"name": "letterbox", "class": "letterbox", "frame": 1, "depth": 1}]},
  "letterbox": {"frames": 12, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "panel": {"children": [
    {"name": "logic", "class": "logic", "frame": 1, "depth": 1},
    {"name": "crossbutton", "class": "hit", "frame": 1, "depth": 2}]},
  "logic": {"frames": 36, "labels": {"error": 10, "done": 23}, "children": [
    {"name": "uno01", "class": "light", "frames": [1, 16], "depth": 1},
    {"name": "uno02", "class": "light", "frames": [1, 16], "depth": 2},
    {"name": "uno03", "class": "light", "frames": [1, 16], "depth": 3},
    {"name": "large", "class": "large", "frames": [1, 16], "depth": 4},
    {"name": "mid", "class": "mid", "frames": [1, 16], "depth": 5},
    {"name": "small", "class": "small", "frames": [1, 16], "depth": 6},
    {"name": "wrong", "class": "wrong", "frames": [1, 16], "depth": 7},
    {"name": "stars", "class": "stars", "frames": [10, 16], "depth": 8}]},
  "light": {"frames": 4},
  "large": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "mid": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "small": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "wrong": {"frames": 6, "children": [{"name": "playnowbutton", "class": "hit", "frames": [1, 6], "depth": 1}]},
  "stars": {"frames": 20}
 }
})";

constexpr const StageConventions& kConventions = kFlagsOnContainer;

void bindStage(rt::Registry& r) {
    const StageConventions& s = kConventions;
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(s, {.frames = 3, .flagsTrue = {"wrongsquare"}}));
    r.bind("letterbox", viewOpener({.view = "xmas1puzzle", .run = {.stops = {10}, .sounds = {{2, "unlock"}}}}));
    r.bind("panel", closeupPanel({.returnLabel = "xmas1", .hitArea = "crossbutton"}));
    r.bind("logic", pressSequence(s, {.target = "scene1.letterbox", .returnLabel = "xmas1"}));
    r.bind("light", runClip({.stops = {1}}));
    r.bind("large", rightSquare("uno01"));
    r.bind("mid", rightSquare("uno02"));
    r.bind("small", rightSquare("uno03"));
    r.bind("wrong", wrongSquare(s, {}));
    r.bind("stars", refusalClip({.endFrame = 17}));
}

// The fixture stage, standing in its room; paths are under the scene container.
struct Stage : testing_game::ContainerStage {
    Stage() : ContainerStage(kStage, bindStage) {}
    int logic() { return at("puzzle.logic").frame(); }
    bool inView() { return ctr().currentLabel() == "xmas1puzzle"; }
    void open() { release("scene.scene1.letterbox.playnowbutton"); }
    void close() { release("scene.puzzle.crossbutton"); }
    // One press per letter (L, M and S the right squares, W the wrong one), each followed by a frame.
    void presses(const std::string& keys) {
        for (char k : keys) {
            const char* square = k == 'L' ? "large" : k == 'M' ? "mid" : k == 'S' ? "small" : "wrong";
            release(std::string("scene.puzzle.logic.") + square + ".playnowbutton");
            ticks();
        }
    }
};

TEST(PressSequence, FivePressesOnRightSquaresSolveItAndAnyWrongOneFailsItAtTheFifth) {
    struct Case {
        const char* keys;
        bool solved;
    } cases[] = {{"LLLLL", true}, {"SMLMS", true}, {"MMMMM", true}, {"WLLLL", false}, {"LLLLW", false}, {"LWSWM", false}};
    for (const auto& c : cases) {
        Stage s;
        s.start();
        EXPECT_TRUE(s.ctr().isTrue("wrongsquare"));  // the init frame's value, which nothing reads
        s.open();
        EXPECT_TRUE(s.inView());
        EXPECT_TRUE(s.ctr().isFalse("wrongsquare"));
        const std::string keys = c.keys;
        for (size_t i = 0; i < 4; ++i) {
            s.presses(keys.substr(i, 1));
            EXPECT_EQ(s.logic(), static_cast<int>(i) + 2) << c.keys;  // nothing fails before the fifth
        }
        s.presses(keys.substr(4));
        // A wrong square sounds as its press run starts; a press while it runs counts but plays nothing more.
        EXPECT_EQ(s.played("screwwav") > 0, !c.solved) << c.keys;
        if (c.solved) {
            EXPECT_EQ(s.ctr().currentLabel(), "xmas1") << c.keys;  // the view is gone at once
            EXPECT_EQ(s.ctr().find("puzzle"), nullptr);
            EXPECT_EQ(s.played("ding2"), 1);
            s.ticks(20);
            EXPECT_EQ(s.at("scene1.letterbox").frame(), 10);  // open, and it stays so
            EXPECT_EQ(s.played("unlock"), 1);
        } else {
            EXPECT_TRUE(s.inView()) << c.keys;
            EXPECT_EQ(s.logic(), 10) << c.keys;
            EXPECT_EQ(s.played("error"), 1);
            EXPECT_EQ(s.at("scene1.letterbox").frame(), 1);
        }
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(PressSequence, ClosingTheViewDiscardsTheCountAndTheWrongPress) {
    struct Case {
        const char* before;  // pressed before closing and opening again
        const char* after;
        bool solved;
    } cases[] = {{"LLLL", "LLLL", false}, {"LLLL", "LLLLL", true}, {"W", "LLLLL", true}, {"WLLL", "MMMMM", true}};
    for (const auto& c : cases) {
        Stage s;
        s.start();
        s.open();
        s.presses(c.before);
        s.close();
        EXPECT_EQ(s.ctr().currentLabel(), "xmas1");
        s.open();
        EXPECT_EQ(s.logic(), 1);
        s.presses(c.after);
        EXPECT_EQ(s.ctr().currentLabel(), c.solved ? "xmas1" : "xmas1puzzle") << c.before << " " << c.after;
    }
}

TEST(PressSequence, PressesDuringTheErrorFramesStayThereUntilTheAnimationStartsTheCountOver) {
    Stage s;
    s.start();
    s.open();
    s.presses("WLLLL");
    ASSERT_EQ(s.logic(), 10);
    // The error animation started with frame 10; it sends the count back on its frame 17.
    for (int i = 0; i < 15; ++i) {
        s.presses(i % 3 ? "L" : "W");
        EXPECT_GE(s.logic(), 10);
        EXPECT_LE(s.logic(), 16);
    }
    EXPECT_TRUE(s.ctr().isTrue("wrongsquare"));
    s.ticks();
    EXPECT_EQ(s.logic(), 1);
    EXPECT_FALSE(s.at("puzzle.logic").playing());
    EXPECT_TRUE(s.ctr().isFalse("wrongsquare"));
    EXPECT_EQ(s.played("error"), 1);
    s.presses("LLLLL");
    EXPECT_EQ(s.ctr().currentLabel(), "xmas1");
    EXPECT_EQ(s.played("ding2"), 1);
}

TEST(PressSequence, ARightPressPlaysItsOwnSquareLight) {
    Stage s;
    s.start();
    s.open();
    s.presses("M");
    EXPECT_EQ(s.at("puzzle.logic.uno02").frame(), 2);
    EXPECT_EQ(s.at("puzzle.logic.uno01").frame(), 1);
    EXPECT_EQ(s.at("puzzle.logic.uno03").frame(), 1);
    EXPECT_EQ(s.played("screwwav"), 0);  // right squares are silent
}

}  // namespace
