// Stage layout: the big monkey stands on top of every stage frame with its pointer input off, so
// whatever lies under it cannot be seen. No hit area of a stage may have its middle there, in any
// room or view of the scene container, with the inventory closed, opened or holding its items.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/runner.h"
#include "platform/clip.h"
#include "app/game_units.h"
#include "stage_paths.h"

namespace {

struct StageCase {
    int stage;
    const char* container;  // the scene container's class
};

const StageCase kStages[] = {
    {1, "scene01_918"},  {2, "scene2_1034"},   {3, "scene3_1128"},   {4, "scene4_1231"},
    {5, "scene05_1421"}, {6, "scene06_1534"},  {7, "scene07_1647"},  {8, "scene08_1779"},
    {9, "scene09_1908"}, {10, "scene10_2032"}, {11, "scene11_2135"}, {12, "scene12_2247"},
    {13, "scene13_2375"}, {14, "scene14_2486"}, {15, "scene15_2600"}, {16, "scene16_2701"},
    {17, "scene17_2844"}, {18, "scene18_2940"}, {19, "scene19_3098"}, {20, "scene20_3232"},
    {21, "scene21_3415"}, {22, "scene22_3574"}, {23, "scene23_3711"}, {24, "scene24_3855"},
    {25, "scene25_4043"}, {26, "scene26_4199"}, {27, "scene27_4355"}, {28, "scene28_4507"},
    {29, "scene29_4660"}, {30, "scene30_4815"}, {31, "scene31_4965"}, {32, "scene32_5107"},
    {33, "scene33_5268"}, {34, "scene34_5452"}, {35, "scene35_5598"}, {36, "scene36_5786"},
    {37, "scene37_5993"}, {38, "scene38_6204"}, {39, "scene39_6455"}, {40, "scene40_6664"},
    {41, "scene41_6839"}, {42, "scene42_7062"},
    {43, "scene43_7396"}, {44, "scene44_7633"},
};

// Clips a player can act on (pointer handlers or a hand cursor) whose shape's middle lies in `cover`.
void hidden(const rt::Clip& c, const rt::Clip& container, const rt::Rect& cover, const std::string& where,
            std::vector<std::string>& out) {
    if (!c.visible() || !c.pointerEnabled()) return;
    if ((c.hasHandlers() || c.handCursor()) && c.shape()) {
        rt::Rect r = c.screenTransform().apply(*c.shape());
        if (cover.contains(r.x + r.w / 2, r.y + r.h / 2)) out.push_back(where + ": " + testing_game::pathBelow(c, container));
    }
    for (const auto& child : c.children()) hidden(*child, container, cover, where, out);
}

// Every icon of the inventory shown, so that their hit areas are placed too.
void showIcons(rt::Clip& container) {
    if (rt::Clip* objects = container.find("inventoryg.objects"))
        for (const auto& icon : objects->children())
            if (icon->totalFrames() > 1) icon->gotoAndStop(2);
}

class StagesLayout : public testing::TestWithParam<StageCase> {};

TEST_P(StagesLayout, NoHitAreaLiesUnderTheBigMonkey) {
    const StageCase& k = GetParam();
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    rt::Registry registry;
    game::registerGame(registry);
    char button[32];
    std::snprintf(button, sizeof button, "menubuttons.buttons.button%03d", k.stage);
    const std::string script = std::string("goto splash\ngoto menu\ntick\nclick ") + button + "\ntick 2\n";

    std::vector<std::string> found;
    bool checked = false;
    app::RunnerOptions opt;
    opt.strict = true;
    opt.screenshot = "unused.png";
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

INSTANTIATE_TEST_SUITE_P(Stages, StagesLayout, testing::ValuesIn(kStages),
                         [](const auto& tc) { return "stage" + std::to_string(tc.param.stage); });

}  // namespace
