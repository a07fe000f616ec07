// The placeholder look and the pointer on a small fixture game: what is drawn where a hit area is must
// be that hit area, and a tap in a letterboxed window must land on what is drawn under it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/desktop/desktop.h"
#include "app/desktop/pointer_input.h"
#include "app/desktop/save_notice.h"
#include "app/desktop/screenshot.h"
#include "platform/clip.h"
#include "look_probe.h"
#include "test_game.h"

namespace {

// The panel is 200 by 100 in size but placed as 400 by 200, so what it holds is doubled: the knob
// at 150,50 with a side of 40 lies at 700,400 on the screen with a side of 80, its middle at
// 740,440. The ghost has the same rect as the playnowbutton and a greater depth.
const char* kFixture = R"({
  "screen": {"width": 960, "height": 640, "fps": 30},
  "classes": {
    "GameRoot": {"frames": 2, "size": [960, 640], "labels": {"title": 1},
      "children": [
        {"name": "backdrop", "class": "backdrop_1", "frames": [1, 2], "depth": 1, "rect": [0, 0, 960, 640]},
        {"name": "playnowbutton", "class": "hitarea", "frames": [1, 2], "depth": 5, "rect": [100, 100, 200, 120]},
        {"name": "tiny", "class": "hitarea", "frames": [1, 2], "depth": 6, "rect": [700, 80, 20, 20]},
        {"name": "panel", "class": "panel_2", "frames": [1, 2], "depth": 7, "rect": [400, 300, 400, 200]},
        {"name": "ghost", "class": "ghost_3", "frames": [1, 2], "depth": 9, "rect": [100, 100, 200, 120]}
      ]},
    "backdrop_1": {"size": [960, 640], "shape": [0, 0, 960, 640]},
    "hitarea": {"shape": [0, 0, 100, 100]},
    "panel_2": {"size": [200, 100], "shape": [0, 0, 200, 100],
      "children": [{"name": "knob", "class": "knob_4", "frame": 1, "depth": 1, "rect": [150, 50, 40, 40]}]},
    "knob_4": {"size": [10, 10], "shape": [0, 0, 10, 10]},
    "ghost_3": {"shape": [0, 0, 100, 100]}
  }
})";

// The fixture with every hit area logging its pointer events; the ghost on top is hidden.
struct Fixture : testing_game::TestGame {
    // The handlers keep a pointer to this fixture and write to its events, so a Fixture has to
    // stay where it was made. The list is already built when start() runs the script.
    Fixture() : TestGame(kFixture) {
        rt::Behaviour root;
        root.frame(1, [this](rt::Clip& c) {
            c.stop();
            // The ghost would otherwise lie on top of the whole playnowbutton.
            c.at("ghost").setVisible(false);
            for (const char* path : {"playnowbutton", "tiny", "panel.knob"}) {
                rt::Clip& hit = c.at(path);
                hit.setHandCursor(true);
                // The log names the event and then the path, as in "press panel.knob", and keeps
                // the order in which the events came.
                for (rt::Pointer p : {rt::Pointer::Over, rt::Pointer::Press, rt::Pointer::Release})
                    hit.on(p, "log", [this, p, path](rt::Clip&) { events.push_back(std::string(rt::pointerName(p)) + " " + path); });
            }
        });
        registry.bind("GameRoot", root);
        start();
    }
    std::vector<std::string> events;
};

// The clip's shape moved and scaled to screen coordinates. The clip must have a shape, as it is
// dereferenced unchecked.
rt::Rect onScreen(const rt::Clip& c) { return c.screenTransform().apply(*c.shape()); }

// Collects the clips that have both handlers and a shape, parents before their children. This is
// worked out from the clip tree, not from the drawing, so the two can be compared.
std::vector<const rt::Clip*> hitAreas(const rt::Clip& c) {
    std::vector<const rt::Clip*> out;
    std::function<void(const rt::Clip&)> walk = [&](const rt::Clip& k) {
        // A hidden clip ends the walk for all it holds, not just for itself.
        if (!k.visible()) return;
        if (k.hasHandlers() && k.shape()) out.push_back(&k);
        for (const auto& child : k.children()) walk(*child);
    };
    walk(c);
    return out;
}

TEST(DesktopScreen, EveryHitAreaShowsItsClassWhereATapLandsAndItsEdgeIsMarked) {
    Fixture g;
    std::optional<app::Shot> shot = app::renderScreen(*g.runtime);
    ASSERT_TRUE(shot);
    const app::Image& img = shot->image;
    ASSERT_EQ(img.width, 960);
    ASSERT_EQ(img.height, 640);

    std::vector<const rt::Clip*> hits = hitAreas(g.root());
    // The playnowbutton, the tiny one and the knob. A wrong count would let the loop below pass
    // with too little checked.
    ASSERT_EQ(hits.size(), 3u);
    for (const rt::Clip* hit : hits) {
        const app::DrawnBox* box = shot->boxOf(*hit);
        ASSERT_TRUE(box) << hit->describe();
        auto [x, y] = look_probe::fillPoint(*box);
        // The point was chosen from the drawn box, and the game's own hit test must find the same
        // clip there. That ties the picture to the taps.
        ASSERT_EQ(g.runtime->hitTest(x, y), hit) << hit->describe();
        // No class in this fixture has a caption, so the colours come from the symbols.
        EXPECT_EQ(img.at(x, y), app::classColour(app::subjectOf(*hit).symbol())) << hit->describe() << " at " << x << "," << y;
        // One pixel in from the corner lies on the frame that marks a hit area.
        EXPECT_EQ(img.at(static_cast<int>(box->rect.x) + 1, static_cast<int>(box->rect.y) + 1),
                  app::PlaceholderLook::kHitMark)
            << hit->describe() << " unmarked";
    }
    // A box that is no hit area has an outline of its own, not the mark.
    rt::Rect panel = onScreen(g.at("panel"));
    // This is on the panel's left edge, 60 pixels down. The next line samples its inside at
    // 460,400, well to the left of the knob, which starts at 700.
    EXPECT_NE(img.at(static_cast<int>(panel.x), static_cast<int>(panel.y) + 60), app::PlaceholderLook::kHitMark);
    EXPECT_EQ(img.at(static_cast<int>(panel.x) + 60, static_cast<int>(panel.y) + 100), app::classColour("panel_2"));
    // Below the panel, which ends at 500, only the backdrop is left.
    EXPECT_EQ(img.at(480, 600), app::classColour("backdrop_1"));
}

TEST(DesktopScreen, AFailedSaveShowsAShortNoticeForAWhile) {
    using namespace std::chrono_literals;
    const rt::SaveFailure failure{"tql03", "/home/player/.local/share/monkeystages/tql03.json", "Is a directory"};
    app::SaveNotice notice;
    // The notice is given the time with each call, so later moments are tested by adding to t0 and
    // not by waiting.
    const auto t0 = app::SaveNotice::Clock::now();
    EXPECT_EQ(notice.text(t0), "");
    notice.show(failure, t0);
    const std::string text = notice.text(t0);
    EXPECT_NE(text.find("could not be saved"), std::string::npos) << text;
    EXPECT_NE(text.find("/home/player/.local/share/monkeystages/tql03.json: Is a directory"), std::string::npos) << text;
    EXPECT_EQ(notice.text(t0 + 7s), text);
    // At exactly shownFor the notice is already gone; the check at 7 seconds needs shownFor to be
    // longer than that.
    EXPECT_EQ(notice.text(t0 + app::SaveNotice::shownFor), "") << "then it goes";

    // A long path keeps its start and its end, so the line stays short.
    const std::string deep = "/data/" + std::string(300, 'd') + "/saves";
    std::string line = app::saveNoticeText({"tql03", deep, "Not a directory"});
    // Keeps what follows the first line, where the path and the reason stand. Without a line break
    // find() gives npos, and npos + 1 is 0, so the whole text would be checked.
    line = line.substr(line.find('\n') + 1);
    // The path has 312 characters, so its middle must have been cut to get path and reason under
    // 100.
    EXPECT_LT(line.size(), 100u) << line;
    // rfind with position 0 looks only at the start, so this asks whether the line begins with
    // "/data/".
    EXPECT_EQ(line.rfind("/data/", 0), 0u) << line;
    EXPECT_NE(line.find("/saves: Not a directory"), std::string::npos) << line;

    // Drawn over the top of the screen, centred, with its text on the notice's own ground.
    Fixture g;
    std::optional<app::Shot> shot = app::renderScreen(*g.runtime, {}, text);
    // The box of the notice is read from the Shot, so both must exist before the checks below.
    ASSERT_TRUE(shot && shot->notice);
    const app::Image& img = shot->image;
    const rt::Rect box = *shot->notice;
    EXPECT_GT(box.w, 300);
    EXPECT_LT(box.w, 960);
    EXPECT_LT(box.y + box.h, 100);
    EXPECT_NEAR(box.x + box.w / 2, 480, 1);
    EXPECT_EQ(img.at(static_cast<int>(box.x) + 2, static_cast<int>(box.y) + 2), app::PlaceholderLook::kNoticeGround);
    // Counts the pixels in the box that differ from the ground colour, to show that something was
    // written on it.
    int ink = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x)
            ink += !(img.at(x, y) == app::PlaceholderLook::kNoticeGround);
    EXPECT_GT(ink, 500);
    std::optional<app::Shot> plain = app::renderScreen(*g.runtime);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->notice);
    // The same place, halfway across and two pixels below the top of the former box, must show the
    // backdrop again.
    EXPECT_EQ(plain->image.at(480, static_cast<int>(box.y) + 2), app::classColour("backdrop_1")) << "no notice, no box";
}

TEST(DesktopScreen, TheScreenshotIsAPngOfTheLogicalScreen) {
    Fixture g;
    std::string png = (g.dir / "shot.png").string();
    ASSERT_TRUE(app::renderScreenshot(*g.runtime, png));
    std::ifstream f(png, std::ios::binary);
    // Enough for the signature, the length and type of the first chunk, and the width and height,
    // which stand at 16 and 20.
    std::vector<unsigned char> head(24);
    f.read(reinterpret_cast<char*>(head.data()), 24);
    // A file shorter than 24 bytes leaves the stream failed, so the values below are never read
    // from a half filled buffer.
    ASSERT_TRUE(f);
    EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG");
    EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], 960);
    EXPECT_EQ((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23], 640);
    // The folder is not there and is not made either: the call reports the failure.
    EXPECT_FALSE(app::renderScreenshot(*g.runtime, (g.dir / "missing" / "shot.png").string()));
}

// Windows on SDL's headless video driver, with the renderer's logical size as in the game's window.
class DesktopPointer : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint must be set before SDL_Init, which picks the driver. The override priority also
        // beats a driver named in the environment, so no real display is needed.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    // Each test starts SDL anew, so a test destroys its own windows before this runs.
    void TearDown() override { SDL_Quit(); }
};

TEST_F(DesktopPointer, TapsInALetterboxedWindowLandOnWhatIsDrawnUnderThem) {
    // The scale is the smaller of the two ratios and the rest is split evenly. For 2000 by 1280
    // the ratios are 2.08 and 2, so the picture is 1920 wide and 40 pixels stay free on each side.
    struct Case {
        int windowW, windowH;
        double offsetX, offsetY, scale;  // where the logical screen lies in the window
    } cases[] = {{960, 640, 0, 0, 1}, {1200, 640, 120, 0, 1}, {960, 960, 0, 160, 1}, {2000, 1280, 40, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        SDL_Window* window = SDL_CreateWindow("t", 0, 0, c.windowW, c.windowH, 0);
        ASSERT_TRUE(window) << SDL_GetError();
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_TRUE(renderer) << SDL_GetError();
        // With a logical size set, the renderer turns the window coordinates of events into those
        // of the 960 by 640 screen.
        SDL_RenderSetLogicalSize(renderer, 960, 640);

        Fixture g;
        app::PointerInput input;
        // The event goes through SDL's queue and not straight to the input, because that is where
        // the renderer converts its coordinates. Everything waiting is then fed, window events
        // included.
        auto deliver = [&](SDL_Event e) {
            SDL_PushEvent(&e);
            SDL_Event got;
            while (SDL_PollEvent(&got)) input.feed(*g.runtime, got);
        };
        // From the logical screen to the window, the opposite of what SDL does: x = 200 in the
        // 2000 wide window is 40 + 400 = 440.
        auto windowX = [&](double x) { return static_cast<int>(c.offsetX + x * c.scale); };
        auto windowY = [&](double y) { return static_cast<int>(c.offsetY + y * c.scale); };
        auto click = [&](double x, double y) {
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                // The window's id is how the renderer knows the event as one of its own.
                e.button.windowID = SDL_GetWindowID(window);
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.button.x = windowX(x);
                e.button.y = windowY(y);
                deliver(e);
            }
        };
        auto touch = [&](double x, double y) {
            for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
                SDL_Event e{};
                e.type = type;
                e.tfinger.windowID = SDL_GetWindowID(window);
                // Down and up carry the same id, so they are taken as one finger.
                e.tfinger.fingerId = 3;
                // Fingers are given as a share of the window. The half pixel aims at the middle,
                // so rounding cannot move the touch to the next pixel: 740 in the 1200 wide window
                // is pixel 860, or 860.5 / 1200.
                e.tfinger.x = static_cast<float>((windowX(x) + 0.5) / c.windowW);
                e.tfinger.y = static_cast<float>((windowY(y) + 0.5) / c.windowH);
                deliver(e);
            }
        };

        click(200, 160);  // middle of playnowbutton
        touch(740, 440);  // middle of the knob inside the scaled panel
        click(705, 85);   // the tiny hit area
        touch(30, 620);   // the backdrop: nothing listens there
        // The three clips give three events each, in the order of the taps. The touch on the
        // backdrop adds none.
        EXPECT_EQ(g.events, (std::vector<std::string>{"over playnowbutton", "press playnowbutton", "release playnowbutton",
                                                      "over panel.knob", "press panel.knob", "release panel.knob",
                                                      "over tiny", "press tiny", "release tiny"}));
        EXPECT_TRUE(g.diagnostics.empty());
        // The renderer draws into the window, so it goes first.
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
}

// A finger event at (x, y) in 0..1 of the screen.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y, Uint32 at = 0) {
    // All other fields start at zero. The time counts for long presses, and tests that do not look
    // at those leave it at 0.
    SDL_Event e{};
    e.type = type;
    e.tfinger.timestamp = at;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// There is no window here: the events are fed directly, with mouse coordinates already in those of
// the logical screen.
TEST(DesktopPointerInput, ASecondFingerAndTouchMadeMouseEventsAreIgnored) {
    Fixture g;
    app::PointerInput input;
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        return input.feed(*g.runtime, fingerEvent(type, id, x, y));
    };
    SDL_Event fromTouch{};
    fromTouch.type = SDL_MOUSEBUTTONDOWN;
    // This id is how SDL marks mouse events that it makes from touches. If they counted, one tap
    // would press twice.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    fromTouch.button.x = 200;
    fromTouch.button.y = 160;

    // feed() tells whether the event was used. The second finger goes down and up on the knob
    // while the first is still held, and the first must still be able to release its button.
    EXPECT_TRUE(finger(SDL_FINGERDOWN, 1, 200.0f / 960, 160.0f / 640));
    EXPECT_FALSE(input.feed(*g.runtime, fromTouch));
    EXPECT_FALSE(finger(SDL_FINGERDOWN, 2, 740.0f / 960, 440.0f / 640));
    EXPECT_FALSE(finger(SDL_FINGERUP, 2, 740.0f / 960, 440.0f / 640));
    EXPECT_TRUE(finger(SDL_FINGERUP, 1, 200.0f / 960, 160.0f / 640));
    EXPECT_EQ(g.events, (std::vector<std::string>{"over playnowbutton", "press playnowbutton", "release playnowbutton"}));
}

// The notice of a failed save lies over the game while it shows: a click or a finger's tap on it
// reaches nothing beneath, and once it is gone the same tap lands again.
TEST(DesktopPointerInput, WhatTheWindowDrawsOverTheGameTakesTheTapsOnItsArea) {
    Fixture g;
    app::PointerInput input;
    auto tap = [&](bool finger) {
        if (finger) {
            input.feed(*g.runtime, fingerEvent(SDL_FINGERDOWN, 1, 200.0f / 960, 160.0f / 640));
            input.feed(*g.runtime, fingerEvent(SDL_FINGERUP, 1, 200.0f / 960, 160.0f / 640));
            return;
        }
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = 200;  // middle of playnowbutton
            e.button.y = 160;
            input.feed(*g.runtime, e);
        }
    };
    for (bool finger : {false, true}) {
        // Cleared at the start of each round, so whatever the last tap of the round before logged
        // does not count.
        g.events.clear();
        // The cover reaches from 100 to 400 across and from 120 to 200 down, so the tap at 200,160
        // falls on it. Not even an "over" may reach the button.
        input.setCover(rt::Rect{100, 120, 300, 80});
        tap(finger);
        EXPECT_EQ(g.events, std::vector<std::string>{}) << (finger ? "finger" : "mouse");
        input.setCover(std::nullopt);
        tap(finger);
        EXPECT_EQ(g.events, (std::vector<std::string>{"over playnowbutton", "press playnowbutton", "release playnowbutton"}))
            << (finger ? "finger" : "mouse");
        // Leave the button, so the next round starts with the pointer off it.
        input.setCover(rt::Rect{0, 0, 960, 640});
        tap(finger);
    }
}

TEST(DesktopPointerInput, AMouseRestsWhereItIsAndAFingerRevealsOnlyOnALongPress) {
    Fixture g;
    app::PointerInput input;
    // Takes places in screen pixels and times in milliseconds. Only finger events carry the time,
    // as mouse and window events are built anew without it.
    auto event = [&](Uint32 type, Uint32 at, float x, float y) {
        SDL_Event e = fingerEvent(type, 1, x / 960, y / 640, at);
        if (type == SDL_MOUSEMOTION) {
            e = SDL_Event{};
            e.type = type;
            e.motion.x = static_cast<Sint32>(x);
            e.motion.y = static_cast<Sint32>(y);
        } else if (type == SDL_WINDOWEVENT) {
            e = SDL_Event{};
            e.type = type;
            e.window.event = SDL_WINDOWEVENT_LEAVE;
        }
        input.feed(*g.runtime, e);
    };
    EXPECT_EQ(input.view(0), app::PointerView{});
    event(SDL_MOUSEMOTION, 10, 200, 160);
    // The caption is revealed 10 ms after the mouse has moved: a mouse need not wait as a finger
    // must.
    EXPECT_EQ(input.view(20), (app::PointerView{.inside = true, .x = 200, .y = 160, .reveal = true, .carries = true}));
    event(SDL_WINDOWEVENT, 30, 0, 0);
    EXPECT_FALSE(input.view(40).inside) << "the mouse left the window";

    event(SDL_FINGERDOWN, 1000, 740, 440);
    EXPECT_FALSE(input.view(1200).reveal);
    // After 200 ms the press is not yet long, and longPressAt() tells when it will be, so a caller
    // knows when to draw again. With the check at 1500 this keeps kLongPressMs above 200 and at
    // most 500.
    EXPECT_EQ(input.longPressAt(1200), 1000 + app::PointerInput::kLongPressMs);
    event(SDL_FINGERMOTION, 1300, 744, 443);  // a trembling finger still presses long
    const app::PointerView held = input.view(1500);
    EXPECT_TRUE(held.inside && held.reveal);
    EXPECT_FALSE(held.carries) << "a finger carries nothing";
    // The view follows the finger to its new place. It has passed through a float share of the
    // screen, hence the tolerance.
    EXPECT_NEAR(held.x, 744, 0.5);
    // Once the long press has come there is no moment left to wait for.
    EXPECT_FALSE(input.longPressAt(1500));
    event(SDL_FINGERUP, 1600, 744, 443);
    EXPECT_FALSE(input.view(1700).inside);

    event(SDL_FINGERDOWN, 2000, 200, 160);
    event(SDL_FINGERMOTION, 2100, 260, 160);  // a swipe is no long press
    // The finger has been down for 600 ms, but moving 60 pixels has ended its chance, while the 5
    // pixels of the trembling one did not. No later moment is announced either.
    EXPECT_FALSE(input.view(2600).reveal);
    EXPECT_FALSE(input.longPressAt(2600));
    event(SDL_FINGERUP, 2700, 200, 160);

    // A long press that showed what the box says does not tap it; the next tap does.
    g.events.clear();
    event(SDL_FINGERDOWN, 3000, 200, 160);
    // Must be called while the finger is still down, as it changes what the release of this press
    // does.
    input.readOnLongPress();
    event(SDL_FINGERUP, 3600, 200, 160);
    event(SDL_FINGERDOWN, 4000, 200, 160);
    event(SDL_FINGERUP, 4100, 200, 160);
    // The first press has no "over", as the swipe before ended on the button, and no "release", as
    // the press was used for reading. Reading also took the pointer off the button, so the next
    // tap begins with a new "over".
    EXPECT_EQ(g.events, (std::vector<std::string>{"press playnowbutton", "over playnowbutton", "press playnowbutton",
                                                  "release playnowbutton"}));
}

}  // namespace
