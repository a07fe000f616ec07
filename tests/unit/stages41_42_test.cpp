// Stages 41 and 42 read through themselves: every hit area acts on a release (stage 42's own mute
// button on a click), and in stage 42 a release while the container's guard is shut does nothing at all,
// in every room and view.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/clip.h"
#include "stage_paths.h"
#include "whole_stage.h"

namespace {

using testing_game::armed;
using testing_game::pathBelow;

using Stage = testing_game::WholeStage;

// The frame of every clip below the container, by path.
void frames(const rt::Clip& c, const rt::Clip& container, std::map<std::string, int>& out) {
    out[pathBelow(c, container)] = c.frame();
    for (const auto& child : c.children()) frames(*child, container, out);
}

TEST(StageHitAreas41and42, ActOnReleaseAndTheMuteButtonOnAClick) {
    const struct {
        const char* label;
        const char* container;
    } stages[] = {{"scene41", "scene41_6839"}, {"scene42", "scene42_7062"}};
    for (const auto& k : stages) {
        SCOPED_TRACE(k.label);
        Stage s(k.label, k.container);
        ASSERT_NE(s.ctr, nullptr);
        std::vector<const rt::Clip*> hits;
        armed<const rt::Clip>(*s.ctr, hits);
        EXPECT_GE(hits.size(), 15u);
        for (const rt::Clip* hit : hits) {
            const std::string path = pathBelow(*hit, *s.ctr);
            ASSERT_EQ(hit->handlers().size(), 1u) << path;
            EXPECT_EQ(hit->handlers().front().event,
                      path == "mutebuttong.mutebutton" ? rt::Pointer::Click : rt::Pointer::Release)
                << path;
            EXPECT_TRUE(hit->handCursor()) << path;
        }
    }
}

TEST(Snowland, WithTheGuardShutNoReleaseDoesAnythingInAnyRoomOrView) {
    for (int frame = 2; frame <= 12; ++frame) {
        SCOPED_TRACE(frame);
        Stage s("scene42", "scene42_7062");
        ASSERT_NE(s.ctr, nullptr);
        s.runtime->perform([&](rt::Clip&) {
            s.ctr->gotoAndStop(frame);
            // Every icon shown, so that its click is there to be held back too.
            for (const auto& icon : s.ctr->at("inventoryg.objects").children()) icon->gotoAndStop(2);
            s.ctr->at("inventoryg").gotoAndStop(2);
        });
        s.tick();
        for (const char* flag : {"busy", "objectup"}) {
            s.ctr->set("busy", false);
            s.ctr->set("objectup", false);
            s.ctr->set(flag, true);
            std::map<std::string, int> before, after;
            frames(*s.ctr, *s.ctr, before);
            const size_t logged = s.svc->log.entries.size();
            std::vector<rt::Clip*> hits;
            armed(*s.ctr, hits);
            EXPECT_GE(hits.size(), 5u);
            for (rt::Clip* hit : hits)
                if (pathBelow(*hit, *s.ctr) != "mutebuttong.mutebutton") s.runtime->fire(rt::Pointer::Release, *hit);
            s.tick(2);
            frames(*s.ctr, *s.ctr, after);
            EXPECT_EQ(after, before) << flag;
            EXPECT_EQ(s.svc->log.entries.size(), logged) << flag << ": no sound";
        }
        EXPECT_TRUE(s.diagnostics.empty()) << s.diagnostics.front();
    }
}

}  // namespace
