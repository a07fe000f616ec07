// Which pointer event each hit area of stages 1 to 4 and 33 to 36 acts on. Almost everything acts on
// release; the wall lever, the clock hand, the cemetery's check button, the ghost train's chains and the
// pulls of the lever socket, the clock, the tab slot and the pump act on press. A pull bound to release
// would still pass a walkthrough that presses and releases, so the handlers are read here, each on the
// frame that arms it.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "whole_stage.h"

namespace {

struct StageOf {
    const char* label;
    const char* container;  // the scene container's class
};

const StageOf kStages[] = {
    {"scene01", "scene01_918"},  {"scene02", "scene2_1034"},  {"scene03", "scene3_1128"},  {"scene04", "scene4_1231"},
    {"scene33", "scene33_5268"}, {"scene34", "scene34_5452"}, {"scene35", "scene35_5598"}, {"scene36", "scene36_5786"}};

// Hit areas below the scene container that act on press when the stage starts, by stage.
const std::map<std::string, std::set<std::string>> kPressedAtStart = {
    {"scene02", {"scene1.clockhand.playnowbutton", "scene1.lever.playnowbutton"}},
    {"scene34", {"scene1.checkbutton.playnowbutton"}},
    {"scene36", {"scene1.chain1.playnowbutton", "scene1.chain2.playnowbutton"}},
};

TEST(StageHitAreas, ActOnReleaseAtTheStartButTheWallLeverAndTheClockHand) {
    for (const StageOf& s : kStages) {
        SCOPED_TRACE(s.label);
        game_test::WholeGame g;
        g.launch();
        g.go(s.label);
        rt::Clip* container = g.childOfClass(s.container);
        ASSERT_NE(container, nullptr);
        const auto pressed = kPressedAtStart.find(s.label);
        game_test::expectArmedEvents(
            *container, pressed != kPressedAtStart.end() ? pressed->second : std::set<std::string>{}, 10);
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
    {"scene34", "scene1.pump", "2", "playnowbutton2", rt::Pointer::Press},
    {"scene36", "scene1.chain3", "2", "playnowbutton", rt::Pointer::Press},
    {"scene36", "scene1.leverbase", "lever", "playnowbutton", rt::Pointer::Release},
    {"scene36", "inventoryg.objects.objecttokens", "6", "playnowbutton2", rt::Pointer::Release},
    {"scene36", "inventoryg.objects.objecttokens", "10", "playnowbutton3", rt::Pointer::Release},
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
