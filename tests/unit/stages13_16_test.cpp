// Stages 13 to 16 as the assets lay them out: which pointer event each hit area acts on (the wheels
// and the pull levers of stage 13 on a press, everything else on a release), and what a shut door or a
// pile keeps out of reach until it is opened or moved.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "stage_paths.h"
#include "whole_stage.h"

namespace {

using testing_game::pathBelow;

struct StageOf {
    const char* label;
    const char* container;  // the scene container's class
    std::set<std::string> pressed;  // hit areas below the container that act on a press at the start
};

const StageOf kStages[] = {
    {"scene13", "scene13_2375",
     {"scene1.wheel1.playnowbutton", "scene1.wheel2.playnowbutton", "scene1.wheel3.playnowbutton",
      "scene1.lever2.playnowbutton"}},
    {"scene14", "scene14_2486", {}},
    {"scene15", "scene15_2600", {}},
    {"scene16", "scene16_2701", {}},
};

// The stage entered from GameRoot and played into its first room.
struct Stage {
    game_test::WholeGame g;
    rt::Clip* container = nullptr;
    explicit Stage(const StageOf& s) {
        g.launch();
        g.go(s.label);
        g.tick(2);
        container = g.childOfClass(s.container);
    }
    void to(rt::Clip& c, const std::string& frame) {
        g.runtime->perform([&](rt::Clip&) {
            if (std::isdigit(static_cast<unsigned char>(frame[0])))
                c.gotoAndStop(std::stoi(frame));
            else
                c.gotoAndStop(frame);
        });
    }
};

const StageOf& stageOf(const std::string& label) {
    for (const StageOf& s : kStages)
        if (s.label == label) return s;
    return kStages[0];
}

TEST(Stages13To16HitAreas, ActOnReleaseAtTheStartButTheWheelsAndTheRightLever) {
    for (const StageOf& s : kStages) {
        SCOPED_TRACE(s.label);
        Stage st(s);
        ASSERT_NE(st.container, nullptr);
        EXPECT_EQ(st.container->frame(), 2);
        game_test::expectArmedEvents(*st.container, s.pressed, 12u);
        EXPECT_TRUE(st.g.diagnostics.empty()) << st.g.diagnostics.front();
    }
}

struct LaterHitArea {
    const char* stage;
    const char* view;   // the container's view frame, or empty for the first room
    const char* owner;  // below the scene container
    const char* frame;  // the owner's frame, or empty to leave it
    const char* hitArea;  // below the owner
    rt::Pointer event;
};

const LaterHitArea kLater[] = {
    {"scene13", "", "scene1.lever1", "2", "playnowbutton", rt::Pointer::Press},
    {"scene13", "puzzle", "puzzle", "", "playnowbutton", rt::Pointer::Release},
    {"scene13", "puzzle", "puzzle", "", "dial1.playnowbutton", rt::Pointer::Release},
    {"scene13", "puzzle", "puzzle", "", "enter.playnowbutton", rt::Pointer::Release},
    {"scene13", "", "scene1.cavedoor", "27", "direction2.playnowbutton", rt::Pointer::Release},
    {"scene14", "puzzle", "puzzle", "", "playnowbutton", rt::Pointer::Release},
    {"scene14", "puzzle", "puzzle", "", "dial3.playnowbutton", rt::Pointer::Release},
    {"scene14", "", "scene1.bamboodoor", "27", "panda.playnowbutton", rt::Pointer::Release},
    {"scene15", "puzzle", "puzzle", "", "playnowbutton", rt::Pointer::Release},
    {"scene15", "", "scene1.castledoor", "21", "direction2.playnowbutton", rt::Pointer::Release},
    {"scene16", "puzzle", "puzzle", "", "playnowbutton2", rt::Pointer::Release},
    {"scene16", "puzzle", "puzzle", "", "check.playnowbuttong", rt::Pointer::Release},
    {"scene16", "puzzle", "puzzle", "", "circle2.turn.playnowbutton", rt::Pointer::Release},
    {"scene16", "puzzle2", "puzzle", "", "playnowbutton", rt::Pointer::Release},
    {"scene16", "puzzle2", "puzzle", "", "playnowbutton2", rt::Pointer::Release},
    {"scene16", "", "inventoryg.objects.objectcoin", "2", "playnowbutton", rt::Pointer::Release},
};

TEST(Stages13To16HitAreas, TheHitAreasOfLaterFramesAndViewsActOnTheirOwnEvent) {
    for (const LaterHitArea& k : kLater) {
        SCOPED_TRACE(std::string(k.stage) + " " + k.view + " " + k.owner + "." + k.hitArea);
        Stage st(stageOf(k.stage));
        ASSERT_NE(st.container, nullptr);
        if (*k.view) st.to(*st.container, k.view);
        rt::Clip* owner = st.container->find(k.owner);
        ASSERT_NE(owner, nullptr);
        if (*k.frame) st.to(*owner, k.frame);
        rt::Clip* hit = owner->find(k.hitArea);
        ASSERT_NE(hit, nullptr);
        ASSERT_EQ(hit->handlers().size(), 1u);
        EXPECT_EQ(hit->handlers().front().event, k.event);
        EXPECT_TRUE(hit->handCursor());
    }
}

// What lies behind what: at the start, the middle of `hidden` is taken by `cover`, which keeps it out of
// reach until it opens or moves.
struct Cover {
    const char* stage;
    int frame;           // the container's room frame
    const char* hidden;  // below the scene container
    const char* cover;
};

const Cover kCovers[] = {
    {"scene13", 5, "scene1.carrotwindow", "scene1.cavedoor2"},  // the carrot needs the right lever too
    {"scene15", 2, "direction2", "scene1.castledoor"},          // the way in needs the code and the door
    {"scene15", 2, "scene1.staff", "scene1.snow"},
    {"scene16", 2, "scene1.shield1", "scene1.squash"},
};

TEST(Stages13To16Layout, WhatAShutDoorOrAPileCoversIsOutOfReachUntilItOpens) {
    for (const Cover& k : kCovers) {
        SCOPED_TRACE(std::string(k.stage) + " " + k.hidden);
        Stage st(stageOf(k.stage));
        ASSERT_NE(st.container, nullptr);
        st.to(*st.container, std::to_string(k.frame));
        rt::Clip* hidden = st.container->find(k.hidden);
        rt::Clip* cover = st.container->find(k.cover);
        ASSERT_NE(hidden, nullptr);
        ASSERT_NE(cover, nullptr);
        ASSERT_TRUE(hidden->shape());
        const rt::Rect box = hidden->screenTransform().apply(*hidden->shape());
        const rt::Clip* top = st.g.runtime->hitTest(box.x + box.w / 2, box.y + box.h / 2);
        ASSERT_NE(top, nullptr);
        bool underCover = false;
        for (const rt::Clip* c = top; c; c = c->parent()) underCover |= c == cover;
        EXPECT_TRUE(underCover) << "taken by " << top->describe();
    }
}

}  // namespace
