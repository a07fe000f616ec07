// Which pointer event each hit area of a stage acts on. Almost everything acts on release; a few
// hit areas (levers, pulls, some dials) act on press or on click. A pull bound to release would still
// pass a walkthrough that presses and releases, so the handlers are read here, each on the frame that
// arms it. What each stage expects is in its data file, tests/stages/stageNN.json, under "hit areas":
//   "at start": {"press": [PATH...], "click": [PATH...]}   every other hit area armed when the stage has
//                                                         started acts on release
//   "later": [{"view": V, "owner": PATH, "frame": F, "hit area": PATH, "event": "press"}...]
//                                                         hit areas armed on a later frame F (a number or a
//                                                         label) of their owner, or in the container's view
//                                                         or room V; either may be left out
// PATHs lie below the scene container ("" is the container itself, "@symbol" a clip without a name).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "built_stages.h"
#include "game_fixture.h"
#include "stage_paths.h"
#include "whole_stage.h"

namespace {

using built_stages::Stage;
using testing_game::armed;
using testing_game::pathBelow;

// The clip at `path` below `c`: instance names, or "@symbol" for a child without one; "" is `c`.
rt::Clip* findBelow(rt::Clip& c, const std::string& path) {
    if (path.empty()) return &c;
    const size_t dot = path.find('.');
    const std::string seg = path.substr(0, dot);
    for (const auto& child : c.children())
        if (child->name() == seg || "@" + child->symbol() == seg)
            return dot == std::string::npos ? child.get() : findBelow(*child, path.substr(dot + 1));
    return nullptr;
}

rt::Pointer eventNamed(const std::string& name) {
    if (name == "press") return rt::Pointer::Press;
    if (name == "click") return rt::Pointer::Click;
    EXPECT_EQ(name, "release") << "an event is press, release or click";
    return rt::Pointer::Release;
}

const char* nameOf(rt::Pointer e) {
    return e == rt::Pointer::Press ? "press" : e == rt::Pointer::Click ? "click" : "release";
}

class StageHitAreas : public testing::TestWithParam<Stage> {
protected:
    void SetUp() override {
        data = built_stages::dataOf(GetParam());
        ASSERT_TRUE(data.is_object()) << "no data file tests/stages/" << GetParam().name() << ".json";
        ASSERT_TRUE(data.contains("hit areas")) << GetParam().name() << ".json says nothing of its hit areas";
        data = data["hit areas"];
        start();
    }
    // A new game on the stage's first room.
    void start() {
        g.launch();
        g.go(GetParam().label);
        g.tick();  // a container with an init frame plays on into its first room
        container = g.childOfClass(GetParam().container);
        ASSERT_NE(container, nullptr);
    }
    nlohmann::json data;
    testing_game::WholeGame g;
    rt::Clip* container = nullptr;
};

TEST_P(StageHitAreas, ActOnReleaseAtTheStartButThoseTheirStageNames) {
    std::map<std::string, rt::Pointer> named;
    const nlohmann::json atStart = data.value("at start", nlohmann::json::object());
    for (const auto& [event, paths] : atStart.items())
        for (const auto& path : paths) named[path.get<std::string>()] = eventNamed(event);

    std::vector<const rt::Clip*> hits;
    armed<const rt::Clip>(*container, hits);
    EXPECT_GE(hits.size(), 10u);
    std::set<std::string> seen;
    for (const rt::Clip* hit : hits) {
        const std::string path = pathBelow(*hit, *container);
        seen.insert(path);
        const auto it = named.find(path);
        const rt::Pointer want = it == named.end() ? rt::Pointer::Release : it->second;
        ASSERT_EQ(hit->handlers().size(), 1u) << path;
        EXPECT_STREQ(nameOf(hit->handlers().front().event), nameOf(want)) << path;
        EXPECT_TRUE(hit->handCursor()) << path;
    }
    for (const auto& [path, event] : named) EXPECT_TRUE(seen.count(path)) << path << " is not armed at the start";
}

TEST_P(StageHitAreas, TheLaterHitAreasActOnTheirOwnEvent) {
    // A number or a label of `c`, as the data file gives it.
    auto send = [&](rt::Clip& c, const nlohmann::json& frame) {
        g.runtime->perform([&](rt::Clip&) {
            if (frame.is_number())
                c.gotoAndStop(frame.get<int>());
            else
                c.gotoAndStop(frame.get<std::string>());
        });
    };
    const nlohmann::json later = data.value("later", nlohmann::json::array());
    for (const auto& k : later) {
        const std::string owner = k.at("owner"), hitArea = k.at("hit area");
        SCOPED_TRACE(k.dump());
        start();
        if (k.contains("view")) send(*container, k.at("view"));
        rt::Clip* clip = findBelow(*container, owner);
        ASSERT_NE(clip, nullptr);
        if (k.contains("frame")) send(*clip, k.at("frame"));
        rt::Clip* hit = findBelow(*clip, hitArea);
        ASSERT_NE(hit, nullptr);
        ASSERT_EQ(hit->handlers().size(), 1u);
        EXPECT_STREQ(nameOf(hit->handlers().front().event), nameOf(eventNamed(k.at("event"))));
        EXPECT_TRUE(hit->handCursor());
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageHitAreas, testing::ValuesIn(built_stages::all()),
                         [](const auto& tc) { return built_stages::testName(tc.param); });

}  // namespace
