// The maze of stage 31 as the player walks it: its rooms joined by the arrows the rooms show, read by
// tapping each arrow. With every gate open every room is reached from the first and leads back to it;
// each key lies where its own gate is not needed; room 13 is reached only through the yellow gate.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_units.h"
#include "app/runner/runner.h"
#include "platform/clip.h"
#include "stage_entry.h"

namespace {

struct Maze {
    rt::Runtime* runtime = nullptr;
    rt::Clip* container = nullptr;
    rt::Clip* holder = nullptr;

    // The room (1 to 16) whose frame the container stands on.
    int room() const { return container->frame() - 1; }

    bool onScreen(rt::Clip& c) const {
        if (!c.shape()) return false;
        rt::Rect r = c.screenTransform().apply(*c.shape());
        const double x = r.x + r.w / 2, y = r.y + r.h / 2;
        return x >= 0 && x < 960 && y >= 0 && y < 540;
    }

    // The arrows a room shows, its own and those of its open gates: their hit areas.
    void arrows(rt::Clip& c, std::vector<rt::Clip*>& out) {
        if (c.symbol().rfind("arrowdirection", 0) == 0) {
            if (rt::Clip* hit = c.child("playnowbutton"); hit && onScreen(*hit)) out.push_back(hit);
            return;
        }
        for (const auto& child : c.children()) arrows(*child, out);
    }

    // Where each room's arrows lead, with the gates of `open` standing open and the others shut.
    std::map<int, std::set<int>> ways(const std::set<std::string>& open) {
        for (const char* gate : {"redgate", "bluegate", "yellowgate"})
            holder->at(gate).gotoAndStop(open.count(gate) ? 21 : 1);
        std::map<int, std::set<int>> out;
        for (int room = 1; room <= 16; ++room) {
            std::vector<rt::Clip*> hits;
            container->gotoAndStop(room + 1);
            arrows(*holder, hits);
            for (rt::Clip* hit : hits) {
                container->gotoAndStop(room + 1);
                runtime->fire(rt::Pointer::Release, *hit);
                out[room].insert(this->room());
            }
        }
        return out;
    }

    // The room of the clip `name` of the room holder.
    int roomOf(const std::string& name) {
        for (int room = 1; room <= 16; ++room) {
            container->gotoAndStop(room + 1);
            if (onScreen(holder->at(name))) return room;
        }
        return 0;
    }
};

std::set<int> reached(const std::map<int, std::set<int>>& ways, int from) {
    std::set<int> seen{from};
    std::vector<int> todo{from};
    while (!todo.empty()) {
        int r = todo.back();
        todo.pop_back();
        auto it = ways.find(r);
        if (it == ways.end()) continue;
        for (int to : it->second)
            if (seen.insert(to).second) todo.push_back(to);
    }
    return seen;
}

TEST(Stage31Maze, EveryRoomIsReachedWithItsGatesOpenAndEachKeyBeforeItsOwnGate) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    rt::Registry registry;
    game::registerGame(registry);
    const std::string script = testing_game::enterStageScript(31);
    const app::RunnerOptions opt = testing_game::lookAtTheEnd();
    std::ostringstream out, err;
    bool checked = false;
    int status = app::runScript(assets, registry, script, "maze", opt, out, err, [&](rt::Runtime& runtime, const std::string&) {
        Maze m{&runtime, app::resolvePath(runtime, "@scene31_4965"), nullptr};
        if (!m.container) return false;
        m.holder = &m.container->at("scene1");

        const int red = m.roomOf("redkey"), blue = m.roomOf("bluekey"), yellow = m.roomOf("yellowkey");
        EXPECT_EQ(m.roomOf("eater"), 13);

        const auto all = m.ways({"redgate", "bluegate", "yellowgate"});
        std::set<int> every;
        for (int r = 1; r <= 16; ++r) every.insert(r);
        EXPECT_EQ(reached(all, 1), every);
        for (int r = 1; r <= 16; ++r) EXPECT_TRUE(reached(all, r).count(1)) << "room " << r << " leads nowhere back";

        // Each key without its own gate; no gate opens a way that another gate's rooms need.
        const auto shut = reached(m.ways({}), 1);
        EXPECT_TRUE(shut.count(red)) << red;
        EXPECT_FALSE(shut.count(blue)) << blue;
        const auto redOnly = reached(m.ways({"redgate"}), 1);
        EXPECT_TRUE(redOnly.count(blue)) << blue;
        EXPECT_FALSE(redOnly.count(yellow)) << yellow;
        const auto redAndBlue = reached(m.ways({"redgate", "bluegate"}), 1);
        EXPECT_TRUE(redAndBlue.count(yellow)) << yellow;
        EXPECT_FALSE(redAndBlue.count(13));
        for (int r : {3, 14}) EXPECT_FALSE(shut.count(r)) << r;
        checked = true;
        return true;
    });
    ASSERT_EQ(status, 0) << err.str() << out.str();
    EXPECT_TRUE(checked);
}

}  // namespace
