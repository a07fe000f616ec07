// The stage select and the stage HUD on the whole game, through the pointer at each button's
// centre: every stage button reaches its label, and each stage frame's hint, music and
// leave-stage buttons work; the stage-complete overlay leads back to the menu.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "menus/tables.h"
#include "shell/numbering.h"

namespace {

using Entry = rt::ServiceLog::Entry;

using testing_game::WholeGame;

// The walkthrough site the tests' settings file names.
constexpr const char* kHintSite = R"({"site": "https://hints.example/walk"})";

TEST(MenusHud, EveryStageButtonStartsItsStageWithItsHud) {
    WholeGame g(kHintSite);
    g.launch();
    g.go("menu");
    for (int s = 1; s <= game::kStages; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const std::string label = game::stageLabel(s);
        ASSERT_TRUE(g.tap(g.root().find(game::stageButtonPath(s) + ".stagebutton")));
        ASSERT_EQ(g.root().currentLabel(), label);

        // The music button on the frame restarts the very track the stage frame started.
        size_t mark = g.svc->log.entries.size() - 1;
        while (g.svc->log.entries[mark].kind != Entry::StopAll) --mark;
        // The stage's own clips may sound on entry too; the track is the one music sound among them.
        std::vector<Entry> started;
        for (const auto& e : g.since(mark, Entry::Sound))
            for (const auto& m : game::menus::kMusicButtonClasses)
                if (e.what == g.root().get(m.member).string()) {
                    started.push_back(e);
                    break;
                }
        ASSERT_EQ(started.size(), 1u);
        rt::Clip* music = nullptr;
        for (const auto& m : game::menus::kMusicButtonClasses)
            if ((music = g.childOfClass(m.symbol))) {
                EXPECT_EQ(started[0].what, g.root().get(m.member).string());
                break;
            }
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(g.tap(music->find("playnowbutton")));
        g.tick();
        ASSERT_TRUE(g.tap(music->find("playnowbutton")));
        mark = g.svc->log.entries.size();
        g.tick();
        int replays = 0;
        for (const auto& e : g.since(mark, Entry::Sound)) replays += e.what == started[0].what;
        EXPECT_EQ(replays, 1);

        rt::Clip* hint = g.childOfClass(game::menus::kHintButtonClasses[static_cast<size_t>(s - 1)]);
        ASSERT_NE(hint, nullptr);
        mark = g.svc->log.entries.size();
        ASSERT_TRUE(g.tap(hint->find("stagebutton")));
        const auto opened = g.since(mark, Entry::Open);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].what, "https://hints.example/walk/" + game::hintPage(s));

        ASSERT_TRUE(g.tap(g.childOfClass("menubuttonall_1023")->find("stagebutton")));
        ASSERT_TRUE(g.tap(g.root().find("quitscreen")->children()[0]->find("stagebutton")));
        ASSERT_EQ(g.root().currentLabel(), "menu");
    }
    EXPECT_TRUE(g.diagnostics.empty()) << g.diagnostics.front();
}

TEST(MenusHud, OverlaySilencesTheStageDingsThriceAndReturnsToTheMenu) {
    WholeGame g(kHintSite);
    g.launch();
    g.go("menu");
    g.go("scene05");
    // The jingle's sound object is made on the idle frame, the dings' on the ding clip's first ding.
    EXPECT_EQ(g.root().find("celebrations")->get("myFranticshort").string(), "Franticshort");
    const size_t mark = g.svc->log.entries.size();
    g.runtime->perform([](rt::Clip& r) { r.find("celebrations")->gotoAndStop(2); });
    ASSERT_GE(g.svc->log.entries.size(), mark + 2);
    EXPECT_EQ(g.svc->log.entries[mark].kind, Entry::StopAll);
    EXPECT_EQ(g.svc->log.entries[mark + 1].what, "Franticshort");
    g.tick(19);
    int overlay = 0;
    for (const auto& e : g.since(mark, Entry::Sound)) overlay += e.what == "Franticshort" || e.what == "ding2";
    EXPECT_EQ(overlay, 4);  // the jingle and three dings
    EXPECT_EQ(g.root().find("celebrations")->children()[1]->get("mySplat").string(), "ding2");
    rt::Clip* menuButton = g.root().find("celebrations")->children()[0]->find("stagebutton");
    ASSERT_TRUE(g.tap(menuButton));
    EXPECT_EQ(g.root().currentLabel(), "menu");
    EXPECT_EQ(g.root().find("celebrations")->frame(), 1);
    EXPECT_TRUE(g.diagnostics.empty()) << g.diagnostics.front();
}

// No stage sends it there, but the container celebration clip's end screen is guarded on GameRoot,
// two steps above the clip, like every stage 1-4 click.
TEST(MenusHud, ContainerCelebrationLeavesForTheMenuOnlyWhileTheGuardIsDown) {
    struct Case {
        rt::Value busy, objectup;
        bool leaves;
    };
    const Case cases[] = {
        {false, false, true},
        {true, false, false},
        {false, true, false},
        {false, rt::Value{}, false},
    };
    WholeGame g;
    g.launch();
    for (const Case& c : cases) {
        SCOPED_TRACE("busy " + c.busy.text() + ", objectup " + c.objectup.text());
        g.go("menu");
        g.go("scene01");
        rt::Clip* celebration = g.childOfClass("scene01_918")->find("celebration");
        ASSERT_NE(celebration, nullptr);
        EXPECT_EQ(celebration->frame(), 1);
        const size_t mark = g.svc->log.entries.size();
        g.runtime->perform([celebration](rt::Clip&) { celebration->gotoAndStop(2); });
        const auto sounds = g.since(mark, Entry::Sound);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].what, "Franticshort");
        EXPECT_EQ(celebration->get("myPop").string(), "Franticshort");

        g.root().set("busy", c.busy);
        g.root().set("objectup", c.objectup);
        g.runtime->fire(rt::Pointer::Release, *celebration->find("playnowbutton"));
        EXPECT_EQ(g.root().currentLabel(), c.leaves ? "menu" : "scene01");
    }
    EXPECT_TRUE(g.diagnostics.empty()) << g.diagnostics.front();
}

TEST(MenusHud, MonkeyRollRunsThePosesOnlyWhenPlayed) {
    WholeGame g;
    g.launch();
    g.go("menu");
    g.tick(30);
    EXPECT_EQ(g.root().find("mastermonkey.sadmonkey")->frame(), 1);
    g.runtime->perform([](rt::Clip& r) { r.find("monkeyroll")->play(); });
    g.tick(20);
    EXPECT_EQ(g.root().find("mastermonkey.sadmonkey")->frame(), 21);
    g.tick();
    EXPECT_EQ(g.root().find("monkeyroll")->frame(), 1);
    EXPECT_FALSE(g.root().find("monkeyroll")->playing());
}

}  // namespace
