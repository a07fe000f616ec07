// The busiest screen of the game with the placeholder look, every box with a caption that wraps and a
// state to show: drawn into a software surface; composed alone, as the window does on every tick to
// learn whether the picture changed; and a whole frame of the window, composed, painted and presented
// by a hidden window of SDL's offscreen video driver, on the renderer the window chooses and on the
// two it passes over where there is no graphics card. The window's frames count every thread of the
// process, since OpenGL on the processor draws on threads of its own.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/desktop/placeholder_look.h"
#include "app/desktop/window_frames.h"
#include "app/desktop/window_renderer.h"
#include "app/game_units.h"
#include "platform/clip.h"
#include "platform/headless.h"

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

// The game standing on its busiest screen: the label of GameRoot that shows the most boxes.
struct BusiestScreen {
    rt::AssetLibrary assets;
    rt::Registry registry;
    std::filesystem::path data;
    std::unique_ptr<rt::HeadlessServices> services;
    std::unique_ptr<rt::Runtime> runtime;
    std::string label;
    int boxes = -1;

    BusiestScreen() {
        assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
        assets.loadAll();  // every stage's classes, so that each gets its caption and states
        captionEverything(assets);
        game::registerGame(registry);
        std::string tmpl = (std::filesystem::temp_directory_path() / "monkeystages-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        data = tmpl;
        services = std::make_unique<rt::HeadlessServices>(data);
        runtime = std::make_unique<rt::Runtime>(assets, registry, services->services(),
                                                rt::Diagnostics{[](const std::string&) {}, {}});
        runtime->start();
        runtime->tick();
        for (const auto& [name, frame] : runtime->root().classDef().labels) {
            runtime->perform([&name](rt::Clip& root) { root.gotoAndStop(name); });
            runtime->tick();
            int n = drawnBoxes(*runtime, runtime->root());
            if (n > boxes) boxes = n, label = name;
        }
        runtime->perform([this](rt::Clip& root) { root.gotoAndStop(label); });
        runtime->tick();
    }
    ~BusiestScreen() {
        runtime.reset();
        services.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
};

// Made once: each benchmark is called several times while its number of iterations is settled.
BusiestScreen& busiestScreen() {
    static BusiestScreen screen;
    return screen;
}

// What the look drew, for the label of a benchmark.
std::string describe(const BusiestScreen& screen, const app::PlaceholderLook& look) {
    int wrapped = 0, badges = 0, coloured = 0;
    for (const app::DrawnBox& b : look.boxes()) {
        wrapped += b.text.captionShown && b.text.caption.lines.size() > 1;
        badges += b.badgeAt.has_value();
        coloured += b.look.state.fill.has_value();
    }
    return screen.label + ", " + std::to_string(screen.boxes) + " boxes, " + std::to_string(wrapped) + " wrapped, " +
           std::to_string(badges) + " state words, " + std::to_string(coloured) + " state colours";
}

// The look on SDL's software renderer into a surface of the screen's size.
void drawIntoSurface(benchmark::State& state, bool paint) {
    BusiestScreen& screen = busiestScreen();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        app::PlaceholderLook look(renderer);
        look.draw(*screen.runtime);  // the text measured and drawn once, as on any screen seen before
        for (auto _ : state) {
            if (paint) {
                look.draw(*screen.runtime);
                SDL_RenderFlush(renderer);
            } else {
                look.compose(*screen.runtime);
                benchmark::DoNotOptimize(look.picture().ops.data());
            }
        }
        state.SetLabel(describe(screen, look));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_RenderBusiestScreen(benchmark::State& state) { drawIntoSurface(state, true); }
BENCHMARK(BM_RenderBusiestScreen)->Unit(benchmark::kMillisecond);

void BM_ComposeBusiestScreen(benchmark::State& state) { drawIntoSurface(state, false); }
BENCHMARK(BM_ComposeBusiestScreen)->Unit(benchmark::kMillisecond);

// The renderers a window can draw with where there is no graphics card.
enum class Renderer {
    Chosen,            // the window's own choice
    OpenGl,            // OpenGL, on the processor
    SoftwareOnOpenGl,  // the software renderer into a window whose pixels go through OpenGL
};

// A frame of the window, presented, on the busiest screen; the window as 960 by 640 pixels.
void BM_WindowFrameBusiestScreen(benchmark::State& state) {
    const auto kind = static_cast<Renderer>(state.range(0));
    BusiestScreen& screen = busiestScreen();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (kind == Renderer::OpenGl) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (kind == Renderer::SoftwareOnOpenGl) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 960, 640, SDL_WINDOW_HIDDEN);
    app::WindowRenderer chosen = window ? app::createWindowRenderer(window) : app::WindowRenderer{};
    if (chosen.renderer) {
        SDL_RenderSetLogicalSize(chosen.renderer, 960, 640);
        {
            app::WindowFrames frames(chosen.renderer);
            frames.show(*screen.runtime, {}, "", true);
            for (auto _ : state) frames.show(*screen.runtime, {}, "", true);
            state.SetLabel(describe(screen, frames.look()) + "; " + chosen.description);
        }
        SDL_DestroyRenderer(chosen.renderer);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    for (const char* hint : {SDL_HINT_VIDEODRIVER, SDL_HINT_RENDER_DRIVER, SDL_HINT_FRAMEBUFFER_ACCELERATION})
        SDL_ResetHint(hint);
}
BENCHMARK(BM_WindowFrameBusiestScreen)
    ->ArgName("renderer")
    ->Arg(static_cast<int>(Renderer::Chosen))
    ->Arg(static_cast<int>(Renderer::OpenGl))
    ->Arg(static_cast<int>(Renderer::SoftwareOnOpenGl))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
