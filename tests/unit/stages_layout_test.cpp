// Stage layout: the big monkey stands on top of every stage frame with its pointer input off, so
// whatever lies under it cannot be seen. No hit area of a stage may have its middle there, in any
// room or view of the scene container, with the inventory closed, opened or holding its items. The
// stages are those the assets build (built_stages.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/runner.h"
#include "platform/clip.h"
#include "app/game_units.h"
#include "built_stages.h"
#include "stage_entry.h"

namespace {

// The instance path from the scene container, for messages.
std::string pathOf(const rt::Clip& c, const rt::Clip& container) {
    std::string path;
    for (const rt::Clip* p = &c; p && p != &container; p = p->parent())
        path = (p->name().empty() ? "@" + p->symbol() : p->name()) + (path.empty() ? "" : "." + path);
    return path;
}

// Clips a player can act on (pointer handlers or a hand cursor) whose shape's middle lies in `cover`.
void hidden(const rt::Clip& c, const rt::Clip& container, const rt::Rect& cover, const std::string& where,
            std::vector<std::string>& out) {
    if (!c.visible() || !c.pointerEnabled()) return;
    if ((c.hasHandlers() || c.handCursor()) && c.shape()) {
        rt::Rect r = c.screenTransform().apply(*c.shape());
        if (cover.contains(r.x + r.w / 2, r.y + r.h / 2)) out.push_back(where + ": " + pathOf(c, container));
    }
    for (const auto& child : c.children()) hidden(*child, container, cover, where, out);
}

// Every icon of the inventory shown, so that their hit areas are placed too.
void showIcons(rt::Clip& container) {
    if (rt::Clip* objects = container.find("inventoryg.objects"))
        for (const auto& icon : objects->children())
            if (icon->totalFrames() > 1) icon->gotoAndStop(2);
}

class StagesLayout : public testing::TestWithParam<built_stages::Stage> {};

TEST_P(StagesLayout, NoHitAreaLiesUnderTheBigMonkey) {
    const built_stages::Stage& k = GetParam();
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    rt::Registry registry;
    game::registerGame(registry);
    const std::string script = testing_game::enterStageScript(k.number);

    std::vector<std::string> found;
    bool checked = false;
    const app::RunnerOptions opt = testing_game::lookAtTheEnd();
    std::ostringstream out, err;
    int status = app::runScript(assets, registry, script, "layout", opt, out, err, [&](rt::Runtime& runtime, const std::string&) {
        rt::Clip* container = app::resolvePath(runtime, std::string("@") + k.container);
        rt::Clip* monkey = runtime.root().find("mastermonkey");
        if (!container || !monkey || !monkey->shape()) return false;
        const rt::Rect cover = monkey->screenTransform().apply(*monkey->shape());
        for (int f = 1; f <= container->totalFrames(); ++f) {
            container->gotoAndStop(f);
            const std::string room = "frame " + std::to_string(f);
            hidden(*container, *container, cover, room + ", inventory closed", found);
            rt::Clip* inventory = container->find("inventoryg");
            if (!inventory) continue;
            for (int open = 2; open <= inventory->totalFrames(); ++open) {
                inventory->gotoAndStop(open);
                showIcons(*container);
                hidden(*container, *container, cover, room + ", inventory frame " + std::to_string(open), found);
            }
            inventory->gotoAndStop(1);
        }
        checked = true;
        return true;
    });
    ASSERT_EQ(status, 0) << err.str() << out.str();
    ASSERT_TRUE(checked);
    EXPECT_EQ(found, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stages, StagesLayout, testing::ValuesIn(built_stages::all()),
                         [](const auto& tc) { return built_stages::testName(tc.param); });

}  // namespace
