// Stages 13 to 16 as the assets lay them out: what a shut door or a pile keeps out of reach until it is
// opened or moved. (Which event each hit area acts on is in the stages' data files, tests/stages/.)
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace {


struct StageOf {
    const char* label;
    const char* container;  // the scene container's class
};

const StageOf kStages[] = {
    {"scene13", "scene13_2375"},
    {"scene14", "scene14_2486"},
    {"scene15", "scene15_2600"},
    {"scene16", "scene16_2701"},
};

// The stage entered from GameRoot and played into its first room.
struct Stage {
    testing_game::WholeGame g;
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
