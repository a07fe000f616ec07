#pragma once
// Text for the placeholder look: measures words with the game's font and draws blocks of lines. Every
// block is drawn opaque on the flat colour under it, and kept as a texture for as long as it is used,
// so a screen that stays the same does no font work at all.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/desktop/caption_layout.h"
#include "app/desktop/look_model.h"

namespace app {

class TextPainter : public TextMetrics {
public:
    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter() override;
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Output pixels per logical pixel from now on: text is drawn crisp at the window's real size.
    void setScale(double pixelScale);
    double scale() const { return scale_; }
    bool ready() const { return ttfStarted_ && !fontMissing_; }

    double width(std::string_view text, int size) const override;
    double lineHeight(int size) const override;

    // Draws the lines of `block`, each centred in a column `w` wide whose top left is (x, y).
    void draw(const TextBlock& block, Rgb ink, Rgb ground, double x, double y, double w);

    // Ends a frame: textures unused during it go once there are many.
    void endFrame();
    size_t cachedTextures() const { return textures_.size(); }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // output pixels
        std::uint64_t used = 0;
    };
    TTF_Font* font(int size) const;
    void dropAll();

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    mutable bool fontMissing_ = false;
    double scale_ = 1;
    mutable std::map<int, TTF_Font*> fonts_;  // by size in output pixels
    std::unordered_map<std::string, Texture> textures_;
    std::uint64_t frame_ = 1;
};

}  // namespace app
