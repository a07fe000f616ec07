// Screens of the real game as the script runner leaves them: what is drawn at the middle of every hit
// area a tap there reaches must be that hit area (or what it holds), in its class colour.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/desktop/screenshot.h"
#include "app/runner/runner.h"
#include "platform/clip.h"
#include "app/game_units.h"
#include "look_probe.h"

namespace {

bool within(const rt::Clip* c, const rt::Clip& ancestor) {
    for (; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

struct Checked {
    int hitAreas = 0;
    std::vector<std::string> wrong;
};

void checkHitAreas(rt::Runtime& runtime, const rt::Clip& c, const app::Shot& shot, Checked& out) {
    if (!c.visible()) return;
    if (c.hasHandlers() && c.shape()) {
        const app::DrawnBox* box = shot.boxOf(c);
        auto [x, y] = box ? look_probe::fillPoint(*box) : std::pair<int, int>{-1, -1};
        bool onScreen = x >= 0 && y >= 0 && x < shot.image.width && y < shot.image.height;
        rt::Clip* top = onScreen ? runtime.hitTest(x, y) : nullptr;
        if (top && within(top, c)) {
            ++out.hitAreas;
            const app::DrawnBox* drawn = shot.boxOf(*top);
            if (!drawn || !(shot.image.at(x, y) == drawn->fill) ||
                (!drawn->look.state.fill && !(drawn->fill == app::classColour(top->symbol()))))
                out.wrong.push_back(c.describe() + " shows another colour than " + top->symbol());
        }
    }
    for (const auto& child : c.children()) checkHitAreas(runtime, *child, shot, out);
}

TEST(DesktopGameScreens, HitAreasShowWhatATapThereReaches) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    rt::Registry registry;
    game::registerGame(registry);
    struct Case {
        const char* screen;
        const char* script;
        int atLeast;  // hit areas a player can reach on that screen
    } cases[] = {
        {"title", "tick 2\nexpect frame root 2\n", 3},
        {"menu", "tick 2\ngoto menu\ntick 2\nexpect label root menu\n", 8},
        {"stage 1, first room", "tick 2\ngoto scene01\ntick 2\nexpect label root scene01\n", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Checked checked;
        app::RunnerOptions opt;
        opt.strict = true;
        opt.screenshot = "unused.png";
        std::ostringstream out, err;
        int status = app::runScript(assets, registry, c.script, c.screen, opt, out, err, [&](rt::Runtime& runtime, const std::string&) {
            std::optional<app::Shot> shot = app::renderScreen(runtime);
            if (!shot) return false;
            checkHitAreas(runtime, runtime.root(), *shot, checked);
            return true;
        });
        ASSERT_EQ(status, 0) << err.str();
        EXPECT_GE(checked.hitAreas, c.atLeast);
        EXPECT_EQ(checked.wrong, std::vector<std::string>{});
    }
}

}  // namespace
