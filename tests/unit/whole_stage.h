#pragma once
// A stage of the whole game, entered from its frame of GameRoot as a stage button sends it there, and
// the hit areas armed below its scene container, read by the tables of the stage tests.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/clip.h"
#include "stage_paths.h"

namespace testing_game {

struct WholeStage : WholeGame {
    rt::Clip* ctr = nullptr;  // the scene container, found by its class
    WholeStage(const std::string& label, const std::string& container) {
        launch();
        go(label);
        tick(2);
        ctr = childOfClass(container);
    }
    rt::Clip& at(const std::string& path) { return ctr->at(path); }
    void fire(rt::Pointer e, const std::string& path) { runtime->fire(e, at(path)); }
    // The clip at `path` to `frame`, as a script outside any tick would send it.
    void send(const std::string& path, int frame) {
        runtime->perform([&](rt::Clip&) { at(path).gotoAndStop(frame); });
    }
};

using testing_game::pathBelow;

// Every armed clip under `c` (the celebration clip of stages 1 to 4 aside, which the overlay arms);
// `Clip` is const for a look at them, not for a test that fires them.
template <class Clip>
void armed(Clip& c, std::vector<Clip*>& out) {
    if (c.name() == "celebration") return;
    if (c.hasHandlers()) out.push_back(&c);
    for (const auto& child : c.children()) armed<Clip>(*child, out);
}

// Every hit area armed below `container` has the hand cursor and one handler, on a press for the paths in
// `pressed` and on a release for all others; there are at least `atLeast` of them.
inline void expectArmedEvents(const rt::Clip& container, const std::set<std::string>& pressed, size_t atLeast) {
    std::vector<const rt::Clip*> hits;
    armed(container, hits);
    EXPECT_GE(hits.size(), atLeast);
    for (const rt::Clip* hit : hits) {
        const std::string path = pathBelow(*hit, container);
        ASSERT_EQ(hit->handlers().size(), 1u) << path;
        EXPECT_EQ(hit->handlers().front().event, pressed.count(path) ? rt::Pointer::Press : rt::Pointer::Release)
            << path;
        EXPECT_TRUE(hit->handCursor()) << path;
    }
}

}  // namespace testing_game
