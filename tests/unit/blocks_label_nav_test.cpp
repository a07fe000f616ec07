// Navigation by label and the close-up views of the later stages: arrows that go to a labelled room,
// sound their step first or set a vehicle off, panels that close by another hit area, on a press or
// behind the guard, openers that play into their view, and checks that return to a labelled room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clip.h"
#include "stages/common/check_button.h"
#include "stages/common/closeup_view.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/scene_container.h"
#include "test_game.h"

namespace {

using namespace game;

// A container with a labelled room "shop" that sounds on arrival, a room "outside", and a view whose
// frame does not stop by itself; two tuk-tuks in the room holder, each with an arrow inside.
const char* kJson = R"({
 "sounds": {"gong": 1, "step": 0.5, "shopbell": 0.5},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"children": [{"name": "scene", "class": "ctr", "frame": 1, "depth": 1}]},
  "ctr": {"frames": 7, "labels": {"shop": 3, "outside": 4, "view": 5}, "children": [
    {"name": "scene1", "class": "holder", "frames": [1, 7], "depth": 1},
    {"name": "puzzle", "class": "panel", "frames": [5, 6], "depth": 2}]},
  "holder": {"children": [
    {"name": "arrow", "class": "arrow", "frame": 1, "depth": 1},
    {"name": "tuktuk", "class": "tuktuk", "frame": 1, "depth": 2},
    {"name": "tuktuk2", "class": "tuktuk", "frame": 1, "depth": 3},
    {"name": "box", "class": "box", "frame": 1, "depth": 4}]},
  "arrow": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "tuktuk": {"frames": 10, "children": [{"name": "direction2", "class": "ride", "frames": [1, 10], "depth": 1}]},
  "ride": {"children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "box": {"frames": 6, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "panel": {"children": [
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1},
    {"name": "crossbutton", "class": "hit", "frame": 1, "depth": 2},
    {"name": "check", "class": "check", "frame": 1, "depth": 3}]},
  "check": {"frames": 6, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]}
 }
})";

const StageConventions& kStage = kFlagsOnContainer;

// Every frame of the container stops but the view's, so that a view entered by play plays on.
rt::Behaviour container() {
    rt::Behaviour b = sceneContainer(kStage, {.frames = 4, .roomSounds = {{3, {"shopbell"}}}});
    b.frame(6, [](rt::Clip& c) { c.stop(); });
    b.frame(7, [](rt::Clip& c) { c.stop(); });
    return b;
}

// A tuk-tuk stops on frame 1 and drives from frame 4; on that frame it notes the room the player is in.
rt::Behaviour tuktuk() {
    return runClip({.stops = {1, 10}}).frame(4, [](rt::Clip& c) {
        c.set("leftFrom", static_cast<double>(c.up(2).frame()));
    });
}

struct Stage : testing_game::TestGame {
    explicit Stage(const Binding& more) : TestGame(kJson, [more](rt::Registry& r) {
        r.bind("GameRoot", testing_game::stopping());
        r.bind("ctr", container());
        r.bind("tuktuk", tuktuk());
        more(r);
    }) {
        TestGame::start();
        ticks(1);  // the init frame plays into the first room
    }
    ~Stage() { EXPECT_EQ(diagnostics, std::vector<std::string>{}); }
    rt::Clip& ctr() { return root().at("scene"); }
    rt::Clip& at(const std::string& path) { return ctr().at(path); }
    void release(const std::string& path) { TestGame::release("scene." + path); }
    void press(const std::string& path) { TestGame::press("scene." + path); }
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const auto& e : svc.log.entries)
            if (e.kind == rt::ServiceLog::Entry::Sound && e.what != "gong") out.push_back(e.what);
        return out;
    }
};

TEST(LabelNavigation, AnArrowGoesToItsLabelledRoomAndStepsAfterOrBeforeTheRoomSound) {
    struct Case {
        bool soundFirst;
        std::vector<std::string> sounds;
    };
    for (const Case& k : {Case{false, {"shopbell", "step"}}, Case{true, {"step", "shopbell"}}}) {
        Stage s([&](rt::Registry& r) {
            r.bind("arrow", navArrow(kStage, {.targetLabel = "shop", .toContainer = 2, .stepSound = "step",
                                              .soundFirst = k.soundFirst}));
        });
        s.release("scene1.arrow.playnowbutton");
        EXPECT_EQ(s.ctr().frame(), 3);
        s.ticks(2);
        EXPECT_EQ(s.ctr().frame(), 3) << "the room stops the container";
        EXPECT_EQ(s.sounds(), k.sounds);
    }
}

TEST(LabelNavigation, ARideSetsTheOtherVehicleOffBeforeOrAfterTheMove) {
    // Riding out goes to "outside" first and then starts the other tuk-tuk; riding back starts it first.
    Stage s([](rt::Registry& r) {
        r.bind("ride", navArrow(kStage, {.targetLabel = "outside", .toContainer = 3, .stepSound = "step",
                                         .ride = {.clip = "scene1.tuktuk2", .frame = 4}}));
    });
    s.release("scene1.tuktuk.direction2.playnowbutton");
    EXPECT_EQ(s.ctr().frame(), 4);
    EXPECT_EQ(s.at("scene1.tuktuk2").get("leftFrom").number(), 4);
    EXPECT_EQ(s.at("scene1.tuktuk").frame(), 1) << "the ridden one stays";
    s.ticks(6);
    EXPECT_EQ(s.at("scene1.tuktuk2").frame(), 10) << "it drives on to its stop";
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"step"});

    Stage back([](rt::Registry& r) {
        r.bind("ride", navArrow(kStage, {.target = 3, .toContainer = 3, .ride = {.clip = "scene1.tuktuk", .frame = 4,
                                                                                   .beforeMove = true}}));
    });
    back.release("scene1.tuktuk2.direction2.playnowbutton");
    EXPECT_EQ(back.ctr().frame(), 3);
    EXPECT_EQ(back.at("scene1.tuktuk").get("leftFrom").number(), 2);
}

TEST(CloseupPanelClose, ClosesByItsOwnHitAreaEventAndGuardToItsLabelledRoom) {
    struct Case {
        const char* name;
        CloseupPanel panel;
        bool busy;
        bool byPress;      // the event the test fires on the close control
        int frameAfter;    // of the container
    };
    const Case cases[] = {
        {"cross, release", {.returnLabel = "shop", .hitArea = "crossbutton"}, false, false, 3},
        {"cross, a press does not close", {.returnLabel = "shop", .hitArea = "crossbutton"}, false, true, 5},
        {"on press", {.returnLabel = "outside", .hitArea = "crossbutton", .event = rt::Pointer::Press}, false, true, 4},
        {"on press, a release does nothing",
         {.returnLabel = "outside", .hitArea = "crossbutton", .event = rt::Pointer::Press}, false, false, 5},
        {"guarded, guard open", {.returnLabel = "shop", .guard = Guard::Container}, false, false, 3},
        {"guarded, busy", {.returnLabel = "shop", .guard = Guard::Container}, true, false, 5},
        {"unguarded, busy", {.returnLabel = "shop"}, true, false, 3},
        {"by label and play: the room stops it", {.returnLabel = "shop", .playOnReturn = true}, false, false, 3},
    };
    for (const Case& k : cases) {
        Stage s([&](rt::Registry& r) { r.bind("panel", closeupPanel(k.panel)); });
        s.ctr().gotoAndStop("view");
        s.ctr().set("busy", k.busy);
        s.ctr().set("objectup", false);
        const std::string hit = "puzzle." + k.panel.hitArea;
        if (k.byPress)
            s.press(hit);
        else
            s.release(hit);
        s.ticks(2);
        EXPECT_EQ(s.ctr().frame(), k.frameAfter) << k.name;
    }
    // The panel's own hit area does nothing when another one is its close control.
    Stage s([](rt::Registry& r) { r.bind("panel", closeupPanel({.returnLabel = "shop", .hitArea = "crossbutton"})); });
    s.ctr().gotoAndStop("view");
    s.release("puzzle.playnowbutton");
    EXPECT_EQ(s.ctr().frame(), 5);
}

TEST(ViewOpenerPlay, GoesToTheViewAndPlaysSoTheViewFrameDecidesWhereItRests) {
    for (bool play : {false, true}) {
        Stage s([&](rt::Registry& r) {
            r.bind("box", viewOpener({.view = "view", .playOnOpen = play}));
            r.bind("panel", closeupPanel({.returnLabel = "shop"}));
        });
        s.release("scene1.box.playnowbutton");
        EXPECT_EQ(s.ctr().frame(), 5);
        s.ticks(1);
        // This view frame does not stop, so a played container runs on to the next frame, which does.
        EXPECT_EQ(s.ctr().frame(), play ? 6 : 5) << play;
    }
}

TEST(CheckOpens, ARightCodeReturnsTheContainerToALabelledRoom) {
    for (bool right : {false, true}) {
        Stage s([&](rt::Registry& r) {
            r.bind("panel", closeupPanel({.returnLabel = "shop"}));
            r.bind("box", viewOpener({.view = "view", .run = {.stops = {6}}}));
            r.bind("check",
                   checkButton(kStage, {.check = {.lock = {.flags = {"a1"}},
                                                  .opens = {.from = From::Container, .path = "scene1.box",
                                                            .containerLabel = "outside"}},
                                        .run = {.back = {{6, 1}}}}));
        });
        s.release("scene1.box.playnowbutton");
        s.ctr().set("a1", right);
        s.release("puzzle.check.playnowbutton");
        s.ticks(8);
        EXPECT_EQ(s.ctr().frame(), right ? 4 : 5);
        EXPECT_EQ(s.at("scene1.box").frame(), right ? 6 : 1);
    }
}

}  // namespace
