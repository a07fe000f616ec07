// Close-up panels of the later stages: a checking panel that tests its view's lock itself, by its own
// check hit area or by a child control, and returns by frame or by label; and the clue picture that
// shows its clue for a while and comes back.
#include <gtest/gtest.h>

#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/movable_scenery.h"
#include "stages/common/scene_container.h"
#include "stages/common/step_control.h"
#include "container_stage.h"

namespace {

using namespace game;

// Frame 3 is the room labelled "room"; "puzzle" shows a panel with its own check hit area, "puzzle2"
// one whose check is a child control with the hit area `playnowbuttong`.
const char* kStage = R"({
 "sounds": {"gong": 1, "screwwav": 0.3, "unlock": 0.5},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "look": {"frames": 3, "size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"frames": 2, "children": [{"name": "scene", "class": "ctr", "frame": 2, "depth": 1}]},
  "ctr": {"frames": 5, "labels": {"room": 3, "puzzle": 4, "puzzle2": 5}, "children": [
    {"name": "scene1", "class": "holder", "frames": [1, 5], "depth": 1},
    {"name": "puzzle", "class": "panel", "frame": 4, "depth": 2},
    {"name": "puzzle", "class": "panel2", "frame": 5, "depth": 2}]},
  "holder": {"children": [
    {"name": "housebox", "class": "box", "frame": 1, "depth": 1},
    {"name": "cabinet", "class": "cabinet", "frame": 1, "depth": 2},
    {"name": "clue", "class": "clue", "frame": 1, "depth": 3}]},
  "box": {"frames": 11},
  "cabinet": {"frames": 21, "labels": {"unlock": 2}},
  "clue": {"frames": 22, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "panel": {"frames": 6, "children": [
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1},
    {"name": "playnowbutton2", "class": "look", "frame": 1, "depth": 2}]},
  "panel2": {"frames": 6, "children": [
    {"name": "butt", "class": "butt", "frame": 1, "depth": 1},
    {"name": "playnowbutton2", "class": "hit", "frame": 1, "depth": 2}]},
  "butt": {"children": [{"name": "playnowbuttong", "class": "look", "frame": 1, "depth": 1}]}
 }
})";

void bindStage(rt::Registry& r) {
    const StageConventions& s = kFlagsOnContainer;
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(s, {.frames = 5}));
    r.bind("box", runClip({.stops = {1, 11}}));
    r.bind("cabinet", runClip({.stops = {1, 21}}));
    r.bind("clue", movableScenery(s, {.sound = "screwwav", .backFrame = 22}));
    // Its own check: the box plays on and the container returns to the room's number.
    r.bind("panel", closeupPanel({.returnLabel = "room",
                                  .check = PanelCheck{.hitArea = "playnowbutton2",
                                                      .check = {.lock = {.flags = {"c1", "c2"}},
                                                                .opens = {.path = "scene1.housebox",
                                                                          .containerFrame = 3}}}}));
    // Checked by its child control; closed by `playnowbutton2`; the cabinet opens from "unlock".
    r.bind("panel2", closeupPanel({.returnLabel = "room",
                                   .hitArea = "playnowbutton2",
                                   .check = PanelCheck{.hitArea = "",
                                                       .check = {.lock = {.flags = {"c1", "c2"}},
                                                                 .opens = {.path = "scene1.cabinet",
                                                                           .label = "unlock",
                                                                           .containerLabel = "room"}}}}));
    r.bind("butt", stepControl({.form = StepForm::Parent, .hitArea = "playnowbuttong"}));
}

struct Stage : testing_game::ContainerStage {
    Stage() : ContainerStage(kStage, bindStage) {}
    void release(const std::string& path) { TestGame::release("scene." + path); }
};

TEST(CheckingPanel, TheRightCodeOpensItsTargetAndClosesTheViewAWrongOneRunsBackToFrameOne) {
    struct Case {
        const char* view;
        const char* check;  // the hit area that checks
        const char* target;
        int opened;         // the target's frame once opened
    } cases[] = {{"puzzle", "puzzle.playnowbutton2", "scene1.housebox", 11},
                 {"puzzle2", "puzzle.butt.playnowbuttong", "scene1.cabinet", 21}};
    for (const auto& c : cases) {
        Stage s;
        s.start();
        s.open(c.view);
        s.ctr().set("c1", true);  // c2 unset: no code
        s.release(c.check);
        EXPECT_TRUE(s.at(c.check).playing()) << c.view;  // the press look
        s.ticks();
        EXPECT_EQ(s.at("puzzle").frame(), 2) << c.view;
        s.ticks(5);
        EXPECT_EQ(s.at("puzzle").frame(), 1) << c.view;
        EXPECT_FALSE(s.at("puzzle").playing()) << c.view;
        EXPECT_EQ(s.ctr().currentLabel(), c.view);
        EXPECT_EQ(s.at(c.target).frame(), 1) << c.view;

        s.ctr().set("c2", true);
        s.release(c.check);
        s.ticks();
        EXPECT_EQ(s.ctr().currentLabel(), "room") << c.view;
        EXPECT_EQ(s.ctr().find("puzzle"), nullptr) << c.view;
        s.ticks(25);
        EXPECT_EQ(s.at(c.target).frame(), c.opened) << c.view;
        EXPECT_EQ(s.played("screwwav"), 2) << c.view;
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(CheckingPanel, ItsCloseHitAreaReturnsToTheRoomLabelWithoutTesting) {
    for (const char* close : {"puzzle.playnowbutton", "puzzle.playnowbutton2"}) {
        Stage s;
        s.start();
        s.open(close == std::string("puzzle.playnowbutton") ? "puzzle" : "puzzle2");
        s.ctr().set("c1", true);
        s.ctr().set("c2", true);
        s.release(close);
        EXPECT_EQ(s.ctr().currentLabel(), "room") << close;
        s.ticks(25);
        EXPECT_EQ(s.at("scene1.housebox").frame(), 1) << close;
        EXPECT_EQ(s.at("scene1.cabinet").frame(), 1) << close;
    }
}

TEST(ClueView, ShowsItsClueForItsRunAndComesBackToBeTappedAgain) {
    Stage s;
    s.start();
    for (int round = 1; round <= 2; ++round) {
        s.release("scene1.clue.playnowbutton");
        s.ticks(10);
        EXPECT_EQ(s.at("scene1.clue").frame(), 11);
        s.ticks(11);
        EXPECT_EQ(s.at("scene1.clue").frame(), 1);
        EXPECT_FALSE(s.at("scene1.clue").playing());
        EXPECT_EQ(s.played("screwwav"), round);
    }
}

}  // namespace
