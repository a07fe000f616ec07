// A ride clip counts the starts it is given: from a stop it runs its next leg, and one that keeps its
// starts runs a start that came while it rolled from its next stop. Starts are given by frames that set
// other clips going and by checks that open more than one clip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/check.h"
#include "stages/common/check_button.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/ride_clip.h"
#include "stages/common/scene_container.h"
#include "container_stage.h"

namespace {

using namespace game;

// The ride stops on 1, 4 and 8 and ends on 12; the button's frame 2 opens the door and starts the ride;
// the checker tests `code` on its frame 2 and, right, opens the door and starts the ride.
const char* kStage = R"({
 "sounds": {"gong": 1},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"frames": 2, "children": [{"name": "scene", "class": "ctr", "frame": 2, "depth": 1}]},
  "ctr": {"frames": 2, "children": [{"name": "scene1", "class": "holder", "frames": [1, 2], "depth": 1}]},
  "holder": {"children": [
    {"name": "ride", "class": "ride", "frame": 1, "depth": 1},
    {"name": "door", "class": "door", "frame": 1, "depth": 2},
    {"name": "button", "class": "button", "frame": 1, "depth": 3},
    {"name": "checker", "class": "checker", "frame": 1, "depth": 4}]},
  "ride": {"frames": 12},
  "door": {"frames": 5, "labels": {"open": 3}},
  "button": {"frames": 2, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]},
  "checker": {"frames": 4, "children": [{"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 1}]}
 }
})";

void bindStage(rt::Registry& r, bool keepsStarts) {
    r.bind("GameRoot", testing_game::stopping());
    r.bind("ctr", sceneContainer(kFlagsOnContainer, {.frames = 2}));
    r.bind("ride",
           rideClip(kFlagsOnContainer, {.stops = {1, 4, 8}, .run = {.stops = {12}}, .keepsStarts = keepsStarts}));
    r.bind("door", runClip({.stops = {1, 5}}));
    const Opens rideStart{.path = "ride", .rideStart = true};
    rt::Behaviour button = runClip({.stops = {2}});
    button.frame(1, restUntilTapped);
    addOpens(button, 2, {{.path = "door", .label = "open"}, rideStart}, 2);
    r.bind("button", button);
    r.bind("checker", checkButton(kFlagsOnContainer, {.check = {.lock = {.flags = {"code"}},
                                                                .opens = {.path = "door", .label = "open"},
                                                                .alsoOpens = {rideStart}}}));
}

struct Stage : testing_game::ContainerStage {
    explicit Stage(bool keepsStarts)
        : ContainerStage(kStage, [keepsStarts](rt::Registry& r) { bindStage(r, keepsStarts); }) {}
    rt::Clip& ride() { return at("scene1.ride"); }
    void start(int ticksAfter = 0) {
        runtime->perform([&](rt::Clip&) { startRide(ride()); });
        ticks(ticksAfter);
    }
};

struct StartCase {
    const char* name;
    bool keeps;
    std::vector<int> ticksBetween;  // ticks after each start
    int frame;                      // where the ride ends up
};

TEST(RideClip, RunsALegPerStartAndKeepsTheStartsThatComeWhileItRolls) {
    const StartCase cases[] = {
        {"one start: the first leg", false, {20}, 4},
        {"a start while rolling is lost", false, {1, 20}, 4},
        {"a start from each stop", false, {5, 20}, 8},
        {"a start while rolling is kept", true, {1, 20}, 8},
        {"two kept starts run two legs", true, {1, 1, 20}, 12},
        {"kept starts end with the ride", true, {1, 1, 1, 30}, 12},
    };
    for (const StartCase& k : cases) {
        SCOPED_TRACE(k.name);
        Stage s(k.keeps);
        s.ContainerStage::start();
        for (int t : k.ticksBetween) s.start(t);
        EXPECT_EQ(s.ride().frame(), k.frame);
        EXPECT_FALSE(s.ride().playing());
        EXPECT_TRUE(s.diagnostics.empty());
    }
}

TEST(RideClip, AStartPastItsLastStopDoesNothing) {
    Stage s(true);
    s.ContainerStage::start();
    s.runtime->perform([&](rt::Clip&) { s.ride().gotoAndStop(12); });
    s.start(5);
    EXPECT_EQ(s.ride().frame(), 12);
    EXPECT_FALSE(s.ride().playing());
}

TEST(Opens, AFrameAndACheckSetSeveralClipsGoingAStartAmongThem) {
    for (const char* opener : {"button", "checker"}) {
        SCOPED_TRACE(opener);
        Stage s(true);
        s.ContainerStage::start();
        s.ctr().set("code", true);
        s.release("scene.scene1." + std::string(opener) + ".playnowbutton");
        s.ticks();
        EXPECT_EQ(s.at("scene1.door").currentLabel(), "open");
        EXPECT_TRUE(s.ride().playing());
        s.ticks(5);
        EXPECT_EQ(s.ride().frame(), 4);
        EXPECT_EQ(s.at("scene1.door").frame(), 5);
        EXPECT_TRUE(s.diagnostics.empty());
    }
}

}  // namespace
