#pragma once
// The placeholder look: every shape a box coloured from its class, outlined and captioned; hit areas
// marked; GameRoot's label in a corner. The window and the screenshot draw through this one class.
#include <cstdint>
#include <map>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/runtime.h"

namespace app {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The fill colour of a class: a light colour picked from a hash of its symbol, so it stays the same
// from run to run and neighbouring classes differ.
Rgb classColour(const std::string& symbol);

class PlaceholderLook {
public:
    // Draws with `renderer`, whose logical size is the runtime's screen.
    explicit PlaceholderLook(SDL_Renderer* renderer);
    ~PlaceholderLook();
    PlaceholderLook(const PlaceholderLook&) = delete;
    PlaceholderLook& operator=(const PlaceholderLook&) = delete;

    // Draws the whole screen. `pixelScale` is output pixels per logical pixel, so captions are drawn
    // crisp at the window's real size.
    void draw(rt::Runtime& runtime, double pixelScale = 1.0);

    // A notice over the top of the screen (a failed save), drawn after draw(); one line per '\n'.
    void drawNotice(const std::string& text);

    // Where GameRoot's label and the last notice were drawn (they cover whatever lies beneath).
    SDL_FRect cornerBox() const { return corner_; }
    SDL_FRect noticeBox() const { return notice_; }

    static constexpr int captionPoints = 13;  // logical pixels; readable on a phone's screen
    static constexpr Rgb noticeGround{150, 28, 28};

private:
    struct Caption {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    void drawClip(const rt::Clip& clip, const rt::Transform& parent);
    void drawBox(const rt::Clip& clip, const rt::Rect& r);
    void drawCornerLabel(rt::Clip& root);
    const Caption* caption(const std::string& text);
    void openFont(int pixels);
    void dropCaptions();

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    int fontPixels_ = 0;
    bool ttfStarted_ = false;
    bool fontMissing_ = false;
    double scale_ = 1;
    double screenW_ = 0, screenH_ = 0;
    int lineHeight_ = 0;  // in logical pixels
    std::map<std::string, Caption> captions_;
    std::uint64_t frame_ = 0;
    SDL_FRect corner_{0, 0, 0, 0};
    SDL_FRect notice_{0, 0, 0, 0};
};

}  // namespace app
