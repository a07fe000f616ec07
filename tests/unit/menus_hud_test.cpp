// The stage select and the stage HUD on the whole game, through the pointer at each button's
// centre: every stage button reaches its label, and each stage frame's hint, music and
// leave-stage buttons work; the stage-complete overlay leads back to the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "menus/tables.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "shell/numbering.h"
#include "test_game.h"

namespace {

using Entry = rt::ServiceLog::Entry;

// The game with its addresses read from a settings file in a scratch configuration directory.
struct MenusGame {
    MenusGame() : dir(testing_game::scratchDir()), assets(rt::loadAssetDirectory(MS_ASSETS_DIR)) {
        std::filesystem::create_directories(dir / "config" / "monkeystages");
        std::ofstream(dir / "config" / "monkeystages" / "links.json") << R"({"site": "https://hints.example/walk"})";
        const char* old = std::getenv("XDG_CONFIG_HOME");
        const std::string saved = old ? old : "";
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        game::registerGame(registry);
        if (old)
            ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::create_directories(dir / "data");
        svc = std::make_unique<rt::HeadlessServices>(dir / "data");
        rt::Diagnostics d;
        d.report = [this](const std::string& m) { diagnostics.push_back(m); };
        runtime = std::make_unique<rt::Runtime>(assets, registry, svc->services(), d);
        runtime->start();
        runtime->tick();
    }
    ~MenusGame() {
        runtime.reset();
        svc.reset();
        std::filesystem::remove_all(dir);
    }
    rt::Clip& root() { return runtime->root(); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) runtime->tick();
    }
    void go(const std::string& label) {
        runtime->perform([label](rt::Clip& r) { r.gotoAndStop(label); });
    }
    rt::Clip* childOfClass(const std::string& symbol) {
        for (const auto& c : root().children())
            if (c->inTree() && c->symbol() == symbol) return c.get();
        return nullptr;
    }
    // A tap at the centre of `target`'s shape; the topmost clip there must be `target` itself.
    ::testing::AssertionResult tap(rt::Clip* target) {
        if (!target) return ::testing::AssertionFailure() << "no such clip";
        const rt::Rect box = target->screenTransform().apply(*target->shape());
        const double x = box.x + box.w / 2, y = box.y + box.h / 2;
        if (runtime->hitTest(x, y) != target)
            return ::testing::AssertionFailure() << target->describe() << " is covered at its centre";
        runtime->pointerDown(x, y);
        runtime->pointerUp(x, y);
        return ::testing::AssertionSuccess();
    }
    std::vector<Entry> since(size_t mark, Entry::Kind kind) const {
        std::vector<Entry> out;
        for (size_t i = mark; i < svc->log.entries.size(); ++i)
            if (svc->log.entries[i].kind == kind) out.push_back(svc->log.entries[i]);
        return out;
    }

    std::filesystem::path dir;
    rt::AssetLibrary assets;
    rt::Registry registry;
    std::unique_ptr<rt::HeadlessServices> svc;
    std::vector<std::string> diagnostics;
    std::unique_ptr<rt::Runtime> runtime;
};

TEST(MenusHud, EveryStageButtonStartsItsStageWithItsHud) {
    MenusGame g;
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
    MenusGame g;
    g.go("menu");
    g.go("scene05");
    const size_t mark = g.svc->log.entries.size();
    g.runtime->perform([](rt::Clip& r) { r.find("celebrations")->gotoAndStop(2); });
    ASSERT_GE(g.svc->log.entries.size(), mark + 2);
    EXPECT_EQ(g.svc->log.entries[mark].kind, Entry::StopAll);
    EXPECT_EQ(g.svc->log.entries[mark + 1].what, "Franticshort");
    g.tick(19);
    int overlay = 0;
    for (const auto& e : g.since(mark, Entry::Sound)) overlay += e.what == "Franticshort" || e.what == "ding2";
    EXPECT_EQ(overlay, 4);  // the jingle and three dings
    rt::Clip* menuButton = g.root().find("celebrations")->children()[0]->find("stagebutton");
    ASSERT_TRUE(g.tap(menuButton));
    EXPECT_EQ(g.root().currentLabel(), "menu");
    EXPECT_EQ(g.root().find("celebrations")->frame(), 1);
    EXPECT_TRUE(g.diagnostics.empty()) << g.diagnostics.front();
}

TEST(MenusHud, MonkeyRollRunsThePosesOnlyWhenPlayed) {
    MenusGame g;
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
