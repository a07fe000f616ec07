// Which pointer event each hit area of stages 1 to 4 acts on. Almost everything acts on release; the
// wall lever, the clock hand and the pulls of the lever socket, the clock and the tab slot act on
// press. A pull bound to release would still pass a walkthrough that presses and releases, so the
// handlers are read here, each on the frame that arms it.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "whole_stage.h"

namespace {

struct StageOf {
    const char* label;
    const char* container;  // the scene container's class
};

const StageOf kStages[] = {
    {"scene01", "scene01_918"}, {"scene02", "scene2_1034"}, {"scene03", "scene3_1128"}, {"scene04", "scene4_1231"}};

// Hit areas below the scene container that act on press when the stage starts.
const std::set<std::string> kPressedAtStart = {"scene1.clockhand.playnowbutton", "scene1.lever.playnowbutton"};

TEST(StageHitAreas, ActOnReleaseAtTheStartButTheWallLeverAndTheClockHand) {
    for (const StageOf& s : kStages) {
        SCOPED_TRACE(s.label);
        game_test::WholeGame g;
        g.launch();
        g.go(s.label);
        rt::Clip* container = g.childOfClass(s.container);
        ASSERT_NE(container, nullptr);
        game_test::expectArmedEvents(*container, std::string(s.label) == "scene02" ? kPressedAtStart
                                                                                 : std::set<std::string>{},
                                     10);
    }
}

struct LaterHitArea {
    const char* stage;
    const char* owner;   // below the scene container
    const char* frame;   // a label, or a frame number
    const char* hitArea;
    rt::Pointer event;
};

const LaterHitArea kLater[] = {
    {"scene01", "scene1.rounddoor", "handleon", "playnowbutton2", rt::Pointer::Release},
    {"scene01", "scene1.leversocket", "leveron", "playnowbutton2", rt::Pointer::Press},
    {"scene01", "inventoryg", "2", "playnowbutton2", rt::Pointer::Release},
    {"scene01", "inventoryg.objects.objectlever", "2", "playnowbutton", rt::Pointer::Release},
    {"scene02", "scene1.clock", "penon", "playnowbutton2", rt::Pointer::Press},
    {"scene02", "scene1.door", "38", "playnowbutton2", rt::Pointer::Release},
    {"scene03", "scene1.grass", "38", "playnowbutton2", rt::Pointer::Release},
    {"scene03", "inventoryg.objects.objectbone", "2", "playnowbutton", rt::Pointer::Release},
    {"scene04", "scene1.rock", "17", "playnowbutton2", rt::Pointer::Release},
    {"scene04", "scene1.hole", "2", "playnowbutton2", rt::Pointer::Release},
    {"scene04", "scene1.tabplace", "2", "playnowbutton2", rt::Pointer::Press},
    {"scene04", "scene1.goal", "3", "playnowbutton2", rt::Pointer::Release},
};

TEST(StageHitAreas, TheSecondHitAreasActOnTheirOwnEvent) {
    for (const LaterHitArea& k : kLater) {
        SCOPED_TRACE(std::string(k.stage) + " " + k.owner + "." + k.hitArea);
        game_test::WholeGame g;
        g.launch();
        g.go(k.stage);
        rt::Clip* container = nullptr;
        for (const StageOf& s : kStages)
            if (std::string(s.label) == k.stage) container = g.childOfClass(s.container);
        ASSERT_NE(container, nullptr);
        rt::Clip* owner = container->find(k.owner);
        ASSERT_NE(owner, nullptr);
        const std::string frame = k.frame;
        g.runtime->perform([&](rt::Clip&) {
            if (std::isdigit(static_cast<unsigned char>(frame[0])))
                owner->gotoAndStop(std::stoi(frame));
            else
                owner->gotoAndStop(frame);
        });
        rt::Clip* hit = owner->find(k.hitArea);
        ASSERT_NE(hit, nullptr);
        ASSERT_EQ(hit->handlers().size(), 1u);
        EXPECT_EQ(hit->handlers().front().event, k.event);
        EXPECT_TRUE(hit->handCursor());
    }
}

}  // namespace
