// Drawing the busiest screen of the game with the placeholder look on SDL's software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/desktop/placeholder_look.h"
#include "platform/clip.h"
#include "platform/headless.h"
#include "app/game_units.h"

namespace {

// Boxes the look draws on the current screen.
int drawnBoxes(const rt::Runtime& runtime, const rt::Clip& c) {
    if (!c.visible()) return 0;
    int n = 0;
    if (c.shape()) {
        rt::Rect r = c.screenTransform().apply(*c.shape());
        n += r.x < runtime.assets().screenWidth && r.y < runtime.assets().screenHeight && r.x + r.w > 0 && r.y + r.h > 0;
    }
    for (const auto& child : c.children()) n += drawnBoxes(runtime, *child);
    return n;
}

void BM_RenderBusiestScreen(benchmark::State& state) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    rt::Registry registry;
    game::registerGame(registry);
    std::string tmpl = (std::filesystem::temp_directory_path() / "monkeystages-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    auto svc = std::make_unique<rt::HeadlessServices>(tmpl);
    rt::Diagnostics quiet{[](const std::string&) {}, {}};
    rt::Runtime runtime(assets, registry, svc->services(), quiet);
    runtime.start();
    runtime.tick();

    // The busiest screen: the label of GameRoot that shows the most boxes.
    std::string busiest;
    int most = -1;
    for (const auto& [label, frame] : runtime.root().classDef().labels) {
        runtime.perform([&label](rt::Clip& root) { root.gotoAndStop(label); });
        runtime.tick();
        int n = drawnBoxes(runtime, runtime.root());
        if (n > most) most = n, busiest = label;
    }
    runtime.perform([&busiest](rt::Clip& root) { root.gotoAndStop(busiest); });
    runtime.tick();

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        app::PlaceholderLook look(renderer);
        for (auto _ : state) {
            look.draw(runtime);
            SDL_RenderFlush(renderer);
        }
    }
    state.SetLabel(busiest + ", " + std::to_string(most) + " boxes");
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_RenderBusiestScreen)->Unit(benchmark::kMillisecond);

}  // namespace
