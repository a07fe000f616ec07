/*
 * Renders blocks of caption text through SDL_ttf and caches both the opened fonts and the finished
 * textures. Measuring and drawing share one font lookup, which works in output pixels, while
 * results go back to callers in logical pixels. A frame is a run of draw calls closed by endFrame,
 * whose counter tells which textures were used in it.
 */
#include "app/desktop/text_painter.h"

#include <cmath>
#include <cstdio>

#ifndef MS_FONT_DIR
#define MS_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace app {
namespace {

constexpr size_t kTextureCacheSize = 600;

// Size 13 at scale 1.5 is 19.5 and rounds to 20; tiny results are raised to 4.
int outputPixels(int size, double scale) { return std::max(4, static_cast<int>(std::lround(size * scale))); }

SDL_Color sdl(Rgb c) { return {c.r, c.g, c.b, 255}; }

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) std::fprintf(stderr, "monkeystages: captions unavailable: %s\n", TTF_GetError());
}

// Must run while the renderer still exists, since the textures belong to it. Fonts are closed
// before TTF_Quit.
TextPainter::~TextPainter() {
    dropAll();
    if (ttfStarted_) TTF_Quit();
}

void TextPainter::dropAll() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    textures_.clear();
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
}

void TextPainter::setScale(double pixelScale) {
    if (pixelScale <= 0) pixelScale = 1;
    // Texture keys do not include the scale, so a change of scale has to empty the cache or
    // old-sized text would be reused.
    if (pixelScale == scale_) return;
    dropAll();
    scale_ = pixelScale;
}

TTF_Font* TextPainter::font(int size) const {
    if (!ttfStarted_ || fontMissing_) return nullptr;
    const int pixels = outputPixels(size, scale_);
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(MS_FONT_DIR "/DejaVuSans.ttf", pixels);
    if (!f) {
        // The failure is remembered, so the file is not tried again and the message appears once.
        fontMissing_ = true;
        std::fprintf(stderr, "monkeystages: captions unavailable: %s\n", TTF_GetError());
        return nullptr;
    }
    TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    fonts_.emplace(pixels, f);
    return f;
}

double TextPainter::width(std::string_view text, int size) const {
    TTF_Font* f = font(size);
    // An estimate by bytes, not characters: 10 bytes at size 12 count as 72.
    if (!f) return 0.6 * size * static_cast<double>(text.size());  // without a font nothing is drawn
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0) return 0;
    return w / scale_;
}

double TextPainter::lineHeight(int size) const {
    TTF_Font* f = font(size);
    if (!f) return 1.2 * size;
    return TTF_FontLineSkip(f) / scale_;
}

void TextPainter::draw(const TextBlock& block, Rgb ink, Rgb ground, double x, double y, double w) {
    if (block.lines.empty()) return;
    TTF_Font* f = font(block.size);
    if (!f) return;
    // The key is one size byte, six colour bytes, then the lines joined by newlines. The text
    // therefore starts at offset 7, which the render call below relies on; changing the prefix
    // means changing that offset.
    std::string key;
    key.reserve(64);
    key += static_cast<char>(block.size);
    for (Rgb c : {ink, ground}) key += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
    for (size_t i = 0; i < block.lines.size(); ++i) (key += i ? "\n" : "") += block.lines[i];

    auto it = textures_.find(key);
    if (it == textures_.end()) {
        // A wrap width of 0 breaks lines only at the newlines, so the layout chosen by the caller
        // is kept.
        SDL_Surface* s = TTF_RenderUTF8_Shaded_Wrapped(f, key.c_str() + 7, sdl(ink), sdl(ground), 0);
        if (!s) return;
        Texture t{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, 0};
        SDL_FreeSurface(s);
        if (!t.texture) return;
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);  // opaque on its own ground: a plain copy
        it = textures_.emplace(std::move(key), t).first;
    }
    it->second.used = frame_;
    // On whole output pixels, so the copy is never scaled.
    const double left = std::round((x + (w - it->second.w / scale_) / 2) * scale_) / scale_;
    // For example, y = 10.5 at scale 1.5 is 15.75 output pixels, rounded to 16 and handed on as
    // 10.67.
    const double top = std::round(y * scale_) / scale_;
    SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(it->second.w / scale_),
                  static_cast<float>(it->second.h / scale_)};
    SDL_RenderCopyF(renderer_, it->second.texture, nullptr, &dst);
}

void TextPainter::endFrame() {
    // The limit is soft: past 600 entries, those not drawn in this frame go, but a frame that uses
    // more keeps them all.
    if (textures_.size() > kTextureCacheSize) {
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.used != frame_) {
                SDL_DestroyTexture(it->second.texture);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
    ++frame_;
}

}  // namespace app
