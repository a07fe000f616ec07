/*
 * Brings up SDL, a window and a renderer, then plays the game in one loop. Each round runs the
 * ticks that are due, composes a picture if something changed, and sleeps in SDL's event queue
 * until the next tick, frame or long press. Events read there pass through the pointer input to
 * the runtime, and what they change shows in a later round. The runtime gets sound, saves, browser
 * and quitting as services, so those are built before it. Failing to get a window, or an exception
 * during play, ends the run with 1.
 */
#include "app/desktop/desktop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/desktop/data_folder.h"
#include "app/desktop/desktop_services.h"
#include "app/desktop/game_clock.h"
#include "app/desktop/placeholder_look.h"
#include "app/desktop/pointer_input.h"
#include "app/desktop/save_notice.h"
#include "app/desktop/test_log.h"
#include "app/desktop/tone_audio.h"
#include "app/desktop/window_frames.h"
#include "app/desktop/window_renderer.h"
#include "platform/headless.h"

namespace app {
namespace {

using Clock = GameClock::Clock;

// SDL's state for one run, released in reverse order of creation.
struct Sdl {
    // Null until created, so an early return from runDesktop releases just what exists.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
    ~Sdl() {
        if (hand) SDL_FreeCursor(hand);
        if (arrow) SDL_FreeCursor(arrow);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

int noDisplay(const char* why) {
    std::fprintf(stderr, "monkeystages: no display available (%s)\n", why);
    return 1;
}

// Only the display servers that the environment names are tried: otherwise SDL would fall back to drawing
// off screen, leaving the game running where nobody can see it.
bool chooseVideoDriver() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return true;  // the user's choice
    bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!x11 && !wayland) return false;
    // With both servers named, SDL tries them in list order, x11 first. The hint counts only if
    // set before SDL_Init.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    return true;
}

Clock::duration displayPeriod(SDL_Window* window) {
    SDL_DisplayMode mode{};
    int hz = 60;
    // SDL reports an unknown refresh rate as 0 and a failed display lookup as a negative index.
    // The first leaves 60 Hz, about 16.7 ms a frame; the second falls back to display 0.
    if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) == 0 && mode.refresh_rate > 0)
        hz = mode.refresh_rate;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

void toggleFullscreen(SDL_Window* window) {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test sees either kind of full
    // screen.
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// How the test log tells a press or a release that went to the game; empty for other events.
std::string pointerLine(const SDL_Event& e, double screenW, double screenH) {
    auto line = [](const char* what, double x, double y) {
        return std::string(what) + " " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return line(e.type == SDL_MOUSEBUTTONDOWN ? "down" : "up", e.button.x, e.button.y);
        // Finger positions run from 0 to 1 across the screen: 0.5 on a width of 800 is logged as
        // 400.
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            return line(e.type == SDL_FINGERDOWN ? "down" : "up", e.tfinger.x * screenW, e.tfinger.y * screenH);
        default:
            return "";
    }
}

}  // namespace

int runDesktop(const DesktopOptions& o, const rt::AssetLibrary& assets, const rt::Registry& registry) {
    if (!chooseVideoDriver()) return noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return noDisplay(SDL_GetError());
    // Declared once SDL_Init has succeeded and ahead of all that draws or plays, so its SDL_Quit
    // runs after they are gone.
    Sdl sdl;
    const int w = static_cast<int>(assets.screenWidth), h = static_cast<int>(assets.screenHeight);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    sdl.window = SDL_CreateWindow("monkeystages", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!sdl.window) return noDisplay(SDL_GetError());
    const WindowRenderer chosen = createWindowRenderer(sdl.window);
    sdl.renderer = chosen.renderer;
    if (!sdl.renderer) return noDisplay(SDL_GetError());
    TestLog log(o.testLog.c_str());
    log.write("renderer " + chosen.description);
    if (o.debugLook) std::fprintf(stderr, "monkeystages: drawing with the %s\n", chosen.description.c_str());
    SDL_RenderSetLogicalSize(sdl.renderer, w, h);  // letterboxing, and pointer events in logical pixels
    sdl.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    sdl.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    // Started apart from the video, so that a machine without sound still plays.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) std::fprintf(stderr, "monkeystages: no sound: %s\n", SDL_GetError());

    // Without a data folder the game plays on and saves nothing, and says so; it never saves into the
    // current directory.
    const DataFolder folder =
        o.dataDir.empty() ? defaultDataFolder([](const char* name) { return std::getenv(name); }) : DataFolder{o.dataDir, {}};
    // create_directories returns true just when it made the folder, so an existing one keeps its
    // permissions. Passing `ec` keeps a failure from throwing out here, before the try block.
    std::error_code ec;
    if (folder.dir.empty())
        std::fprintf(stderr, "monkeystages: no data folder (%s); progress will not be saved\n", folder.problem.c_str());
    else if (std::filesystem::create_directories(folder.dir, ec))
        std::filesystem::permissions(folder.dir, std::filesystem::perms::owner_all, ec);  // the player's alone

    try {
        ToneAudio audio;
        // Locals are destroyed in reverse, so the order matters: `notice` must outlive `stores`,
        // whose failure callback refers to it, and the services must outlive the runtime.
        SaveNotice notice;
        rt::FileStores stores(folder.dir);  // at its end, waits for the saves still on their way to the disk
        stores.onSaveFailure = [&notice](const rt::SaveFailure& f) { notice.show(f, Clock::now()); };
        if (folder.dir.empty()) notice.show({{}, {}, "no data folder: " + folder.problem}, Clock::now());
        SystemBrowser browser;
        LoopApplication application;
        rt::AbsentAdvertising ads;
        rt::Runtime runtime(assets, registry, rt::Services{audio, stores, browser, application, ads});
        WindowFrames frames(sdl.renderer);
        LookOptions lookOptions{.debug = o.debugLook};
        PointerInput input;

        const Clock::duration frameGap = displayPeriod(sdl.window);
        GameClock clock(assets.fps, Clock::now());
        // One gap in the past, so the first picture need not wait.
        Clock::time_point lastComposed = Clock::now() - frameGap;
        std::uint64_t composedVersion = 0;
        std::string composedNotice;
        // `hand` and `shown` mirror the cursor state last given to SDL, so it is called on changes
        // alone.
        bool exposed = true, hand = false, shown = true;

        runtime.start();
        for (;;) {
            // The clock has already moved on when the ticks run. With a 40 ms period and a tick
            // due at 0, waking at 200 ms runs four ticks and puts the next at 240 ms. A quit drops
            // the rest of the burst.
            for (int n = clock.due(Clock::now()); n > 0 && !application.quitRequested(); --n) {
                runtime.tick();
                if (log) log.write("tick " + std::to_string(runtime.ticks()));
            }
            if (application.quitRequested()) return 0;
            stores.poll();  // the frame's saves go to the disk; a save that failed is told on the screen

            if (runtime.handCursor() != hand) {
                hand = !hand;
                SDL_SetCursor(hand ? sdl.hand : sdl.arrow);
            }
            if (runtime.pointerShown() != shown) {
                shown = !shown;
                SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
            }

            // Compose what may have changed, at most once per display frame; the window paints and
            // presents only a picture that differs from the one it shows.
            Clock::time_point now = Clock::now();
            std::string noticeText = notice.text(now);
            const PointerView pointer = input.view(SDL_GetTicks());
            // Compared with what was last composed, so a change that comes too soon after a frame
            // stays dirty in later rounds until the gap has passed.
            bool dirty = exposed || runtime.version() != composedVersion || noticeText != composedNotice ||
                         pointer != lookOptions.pointer;
            if (dirty && now - lastComposed >= frameGap) {
                lookOptions.pointer = pointer;
                if (frames.show(runtime, lookOptions, noticeText, exposed) && log) {
                    int outW = 0, outH = 0;
                    SDL_GetRendererOutputSize(sdl.renderer, &outW, &outH);
                    log.frame(outW, outH, frames.look().picture().fingerprint());
                }
                input.setCover(frames.look().noticeBox());  // the notice takes the taps on its area
                if (pointer.reveal && !pointer.carries && frames.look().revealed()) input.readOnLongPress();
                composedVersion = runtime.version();
                composedNotice = noticeText;
                exposed = dirty = false;
                lastComposed = now;
            }

            // Sleep in the event queue until the next tick, the next allowed frame or a long press.
            Clock::time_point wake = clock.next();
            if (dirty) wake = std::min(wake, lastComposed + frameGap);
            const Uint32 ticks = SDL_GetTicks();
            // SDL's ticks and the steady clock start from different zeros, so only the time
            // remaining is carried over.
            if (auto at = input.longPressAt(ticks)) wake = std::min(wake, now + std::chrono::milliseconds(*at - ticks));
            // Rounded up: 0.4 ms left becomes 1, where rounding down would give 0 and spin until
            // the tick. A wake time already past must poll instead, since SDL takes a timeout of
            // -1 as waiting for ever.
            auto ms = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
            SDL_Event e;
            bool got = ms > 0 ? SDL_WaitEventTimeout(&e, static_cast<int>(ms)) : SDL_PollEvent(&e);
            while (got) {
                switch (e.type) {
                    case SDL_QUIT:
                        return 0;
                    case SDL_WINDOWEVENT:
                        exposed = true;
                        input.feed(runtime, e);
                        break;
                    case SDL_KEYDOWN:
                        // A held F11 or F3 would otherwise flip back and forth.
                        if (e.key.repeat) break;
                        if (e.key.keysym.sym == SDLK_F11) toggleFullscreen(sdl.window);
                        if (e.key.keysym.sym == SDLK_F3) {
                            lookOptions.debug = !lookOptions.debug;
                            // The dirty test does not look at `debug`, so this is what forces the
                            // repaint.
                            exposed = true;
                        }
                        break;
                    default:
                        if (input.feed(runtime, e) && log) {
                            if (std::string line = pointerLine(e, w, h); !line.empty()) log.write(line);
                        }
                        break;
                }
                if (application.quitRequested()) return 0;
                got = SDL_PollEvent(&e);
            }
        }
    } catch (const std::exception& ex) {
        // Unwinding has already destroyed the runtime and its services; `sdl` is released on
        // return.
        std::fprintf(stderr, "monkeystages: %s\n", ex.what());
        return 1;
    }
}

}  // namespace app
