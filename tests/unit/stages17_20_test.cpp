// Stages 17 to 20 read through themselves: the fitted levers' pulls, the three codes on the dungeon's
// one set of chains, the bazaar's tile flags that do not follow the tile numbers, and the grid door's
// pattern of sixteen circles that fails with any one circle wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/clip.h"
#include "stage_paths.h"

namespace {

struct Stage : testing_game::WholeGame {
    rt::Clip* ctr = nullptr;
    Stage(const std::string& label, const std::string& container) {
        launch();
        go(label);
        tick(2);
        ctr = childOfClass(container);
    }
    rt::Clip& at(const std::string& path) { return ctr->at(path); }
    void fire(rt::Pointer e, const std::string& path) { runtime->fire(e, at(path)); }
    // A piece clicked (or pressed) `n` times, each step run to its next stop.
    void turn(const std::string& piece, int n, rt::Pointer e = rt::Pointer::Release, int ticksEach = 1) {
        for (int i = 0; i < n; ++i) {
            fire(e, piece + ".playnowbutton");
            tick(ticksEach);
        }
    }
    bool isTrue(const std::string& flag) const { return ctr->isTrue(flag); }
};

// Which event each hit area acts on is in the stages' data files (blocks_stage_events_test.cpp); here,
// that a fitted lever and the winch lose their fitting click once fitted.
TEST(StageHitAreas17to20, OnTheFittedFrameTheFittingClickIsGoneAndThePullIsArmed) {
    const struct {
        const char* label;
        const char* container;
        const char* owner;  // below the container, sent to frame 2
        const char* hitArea;
    } later[] = {
        {"scene18", "scene18_2940", "scene1.lever1", "pull.playnowbutton"},
        {"scene18", "scene18_2940", "scene1.lever3", "pull.playnowbutton"},
        {"scene18", "scene18_2940", "scene1.winch", "playnowbutton2"},
        {"scene19", "scene19_3098", "scene1.knoblever", "pull.playnowbutton"},
        {"scene20", "scene20_3232", "scene1.pehhole", "pull.playnowbutton"},
    };
    for (const auto& k : later) {
        SCOPED_TRACE(std::string(k.label) + " " + k.owner);
        Stage s(k.label, k.container);
        ASSERT_NE(s.ctr, nullptr);
        rt::Clip& owner = s.at(k.owner);
        s.runtime->perform([&](rt::Clip&) { owner.gotoAndStop(2); });
        EXPECT_EQ(owner.find("playnowbutton"), nullptr);  // the fitting click is gone once fitted
        rt::Clip* hit = owner.find(k.hitArea);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->handlers().size(), 1u);
    }
}

TEST(DungeonChains, EachLeverReadsOnlyItsOwnCodeFromTheSameFourChains) {
    // The presses on chains 1 to 4 from frame 1 (one press: frame 5, two: 10, three: 15, four: 20), and
    // which of the codes A (button socket), B (wall lever) and C (lever socket) then holds.
    struct Case {
        int presses[4];
        bool a, b, c;
    } cases[] = {
        {{4, 2, 3, 1}, true, false, false},   {{1, 2, 3, 4}, false, true, false}, {{4, 3, 2, 1}, false, false, true},
        {{0, 0, 0, 0}, false, false, false},  {{4, 2, 2, 1}, false, false, false},  // chain 3 between A and C
        {{4, 3, 3, 1}, false, false, false},  {{1, 2, 3, 1}, false, false, false},  // chain 4 off B
        {{5, 2, 3, 1}, false, false, false},  // chain 1 round past its last stop
    };
    const char* const codes[] = {"castlechain0", "bcastlechain0", "ccastlechain0"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.presses[0]) + std::to_string(c.presses[1]) + std::to_string(c.presses[2]) +
                     std::to_string(c.presses[3]));
        Stage s("scene18", "scene18_2940");
        ASSERT_NE(s.ctr, nullptr);
        for (int k = 0; k < 4; ++k)
            s.turn("scene1.pullchain" + std::to_string(k + 1), c.presses[k], rt::Pointer::Press, 6);
        const bool want[] = {c.a, c.b, c.c};
        for (int code = 0; code < 3; ++code) {
            bool holds = true;
            for (int k = 1; k <= 4; ++k) holds = holds && s.isTrue(codes[code] + std::to_string(k));
            EXPECT_EQ(holds, want[code]) << codes[code];
        }
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

TEST(BazaarSafe, EachTileSetsItsOwnFlagOnItsWantedColourOnly) {
    struct Case {
        int tile;
        int wanted;  // the tile's frame that sets its flag
        const char* flag;
    } cases[] = {{1, 3, "square06"}, {2, 2, "square05"}, {3, 4, "square02"},
                 {4, 2, "square04"}, {5, 4, "square03"}, {6, 3, "square01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        Stage s("scene19", "scene19_3098");
        ASSERT_NE(s.ctr, nullptr);
        s.runtime->perform([&](rt::Clip&) { s.ctr->gotoAndStop("puzzle"); });
        const std::string tile = "puzzle.tile" + std::to_string(c.tile);
        s.turn(tile, c.wanted - 1);
        for (int k = 1; k <= 6; ++k) {
            const std::string flag = "square0" + std::to_string(k);
            EXPECT_EQ(s.isTrue(flag), flag == c.flag) << flag;
        }
        s.turn(tile, 1);  // one click past clears it again
        EXPECT_FALSE(s.isTrue(c.flag));
        EXPECT_TRUE(s.ctr->isFalse(c.flag));
    }
}

TEST(DesertGridDoor, OpensOnItsPatternAndNotWithAnyOneCircleWrong) {
    const int on[] = {2, 5, 6, 8, 10, 11, 12, 14, 16};
    // 0: the pattern itself; k: the pattern with circle k flipped.
    for (int wrong = 0; wrong <= 16; ++wrong) {
        SCOPED_TRACE(wrong);
        Stage s("scene20", "scene20_3232");
        ASSERT_NE(s.ctr, nullptr);
        s.runtime->perform([&](rt::Clip&) { s.ctr->gotoAndStop(5); });
        s.runtime->perform([&](rt::Clip&) { s.at("scene1.griddoor").gotoAndStop(10); });  // the key in
        for (int k = 1; k <= 16; ++k) {
            bool wanted = false;
            for (int o : on) wanted = wanted || o == k;
            if (wanted != (k == wrong)) s.turn("scene1.circle" + std::string(k < 10 ? "0" : "") + std::to_string(k), 1);
        }
        s.fire(rt::Pointer::Release, "scene1.griddoor.playnowbutton");
        s.tick(20);
        EXPECT_EQ(s.at("scene1.griddoor").frame(), wrong == 0 ? 27 : 9);
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

}  // namespace
