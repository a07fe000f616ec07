// Screens of the real game as the script runner leaves them: what is drawn at the middle of every hit
// area a tap there reaches must be that hit area (or what it holds), in its class colour.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/desktop/screenshot.h"
#include "app/runner/runner.h"
#include "platform/clip.h"
#include "app/game_units.h"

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

void checkHitAreas(rt::Runtime& runtime, const rt::Clip& c, const app::Image& img, const SDL_FRect& corner, Checked& out) {
    if (!c.visible()) return;
    if (c.hasHandlers() && c.shape()) {
        rt::Rect r = c.screenTransform().apply(*c.shape());
        int x = static_cast<int>(r.x + r.w / 2), y = static_cast<int>(r.y + r.h / 2);
        bool onScreen = x >= 0 && y >= 0 && x < img.width && y < img.height;
        bool underLabel = x >= corner.x && x < corner.x + corner.w && y >= corner.y && y < corner.y + corner.h;
        rt::Clip* top = onScreen && !underLabel ? runtime.hitTest(x, y) : nullptr;
        if (top && within(top, c)) {
            ++out.hitAreas;
            if (!(img.at(x, y) == app::classColour(top->symbol())))
                out.wrong.push_back(c.describe() + " shows another colour than " + top->symbol());
        }
    }
    for (const auto& child : c.children()) checkHitAreas(runtime, *child, img, corner, out);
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
            SDL_FRect corner{};
            std::optional<app::Image> img = app::renderImage(runtime, &corner);
            if (!img) return false;
            checkHitAreas(runtime, runtime.root(), *img, corner, checked);
            return true;
        });
        ASSERT_EQ(status, 0) << err.str();
        EXPECT_GE(checked.hitAreas, c.atLeast);
        EXPECT_EQ(checked.wrong, std::vector<std::string>{});
    }
}

}  // namespace
