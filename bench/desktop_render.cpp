// Drawing the busiest screen of the game with the placeholder look on SDL's software renderer, every
// box with a caption that wraps and a state to show.
#include <benchmark/benchmark.h>

#include <cctype>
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

// Until the asset sources give every class its caption and states: a caption of a few words made
// from the symbol ("PLAY 012 561"), and on every frame a state, a colour for half the classes and a
// word for the others.
void captionEverything(rt::AssetLibrary& assets) {
    const char* colours[] = {"red", "green", "blue", "yellow", "orange", "purple", "pink"};
    int n = 0;
    for (auto& [symbol, cls] : assets.classes) {
        std::string words;
        for (size_t i = 0; i < symbol.size(); ++i) {
            const bool digit = std::isdigit(static_cast<unsigned char>(symbol[i]));
            if (symbol[i] == '_') words += ' ';
            else if (i > 0 && digit != static_cast<bool>(std::isdigit(static_cast<unsigned char>(symbol[i - 1]))) &&
                     symbol[i - 1] != '_')
                words += std::string(" ") + symbol[i];
            else words += symbol[i];
        }
        cls.caption = words;
        const bool coloured = n++ % 2 == 0;
        for (int f = 1; f <= cls.frames; ++f)
            cls.states[f] = coloured ? colours[f % 7] : "state " + std::to_string(f);
    }
}

void BM_RenderBusiestScreen(benchmark::State& state) {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    assets.loadAll();  // every stage's classes, so that each gets its caption and states
    captionEverything(assets);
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

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    int wrapped = 0, badges = 0, coloured = 0;
    {
        app::PlaceholderLook look(renderer);
        for (auto _ : state) {
            look.draw(runtime);
            SDL_RenderFlush(renderer);
        }
        for (const app::DrawnBox& b : look.boxes()) {
            wrapped += b.text.captionShown && b.text.caption.lines.size() > 1;
            badges += b.badgeAt.has_value();
            coloured += b.look.state.fill.has_value();
        }
    }
    state.SetLabel(busiest + ", " + std::to_string(most) + " boxes, " + std::to_string(wrapped) + " wrapped, " +
                   std::to_string(badges) + " state words, " + std::to_string(coloured) + " state colours");
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_RenderBusiestScreen)->Unit(benchmark::kMillisecond);

}  // namespace
