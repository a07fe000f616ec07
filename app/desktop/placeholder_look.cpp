#include "app/desktop/placeholder_look.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/clip.h"

#ifndef MS_FONT_DIR
#define MS_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace app {
namespace {

constexpr Rgb kHitMark{255, 196, 0};
constexpr SDL_Color kCaptionInk{20, 20, 24, 255};
constexpr SDL_Color kLabelInk{255, 255, 255, 255};
constexpr size_t kCaptionCacheSize = 400;

std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

Rgb fromHsv(double h, double s, double v) {
    double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    auto byte = [m](double u) { return static_cast<std::uint8_t>(std::lround((u + m) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

SDL_FRect toSdl(const rt::Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

}  // namespace

Rgb classColour(const std::string& symbol) {
    std::uint32_t h = fnv1a(symbol);
    double hue = static_cast<double>(h % 360);
    double sat = 0.30 + 0.30 * static_cast<double>((h >> 9) % 64) / 63.0;
    double val = 0.78 + 0.17 * static_cast<double>((h >> 15) % 64) / 63.0;
    return fromHsv(hue, sat, val);
}

PlaceholderLook::PlaceholderLook(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) std::fprintf(stderr, "monkeystages: captions unavailable: %s\n", TTF_GetError());
}

PlaceholderLook::~PlaceholderLook() {
    dropCaptions();
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

void PlaceholderLook::dropCaptions() {
    for (auto& [text, c] : captions_) SDL_DestroyTexture(c.texture);
    captions_.clear();
}

void PlaceholderLook::openFont(int pixels) {
    if (pixels == fontPixels_ || fontMissing_ || !ttfStarted_) return;
    dropCaptions();
    if (font_) TTF_CloseFont(font_);
    font_ = TTF_OpenFont(MS_FONT_DIR "/DejaVuSans.ttf", pixels);
    fontPixels_ = pixels;
    if (!font_) {
        fontMissing_ = true;
        std::fprintf(stderr, "monkeystages: captions unavailable: %s\n", TTF_GetError());
        return;
    }
    lineHeight_ = static_cast<int>(std::ceil(TTF_FontLineSkip(font_) / scale_));
}

// Captions are cached by text and kind (the first character of the key: C caption, L label, N notice);
// most stay the same between frames.
const PlaceholderLook::Caption* PlaceholderLook::caption(const std::string& key) {
    if (!font_) return nullptr;
    auto it = captions_.find(key);
    if (it == captions_.end()) {
        SDL_Color ink = key[0] == 'C' ? kCaptionInk : kLabelInk;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font_, key.c_str() + 1, ink);
        if (!s) return nullptr;
        Caption c{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, 0};
        SDL_FreeSurface(s);
        if (!c.texture) return nullptr;
        it = captions_.emplace(key, c).first;
    }
    it->second.used = frame_;
    return &it->second;
}

void PlaceholderLook::draw(rt::Runtime& runtime, double pixelScale) {
    ++frame_;
    scale_ = pixelScale > 0 ? pixelScale : 1;
    openFont(std::max(6, static_cast<int>(std::lround(captionPoints * scale_))));
    screenW_ = runtime.assets().screenWidth;
    screenH_ = runtime.assets().screenHeight;

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // letterbox bars
    SDL_SetRenderDrawColor(renderer_, 44, 46, 54, 255);
    SDL_FRect screen{0, 0, static_cast<float>(screenW_), static_cast<float>(screenH_)};
    SDL_RenderFillRectF(renderer_, &screen);

    if (runtime.started()) {
        drawClip(runtime.root(), rt::Transform{});
        drawCornerLabel(runtime.root());
    }

    if (captions_.size() > kCaptionCacheSize) {
        for (auto it = captions_.begin(); it != captions_.end();) {
            if (it->second.used != frame_) {
                SDL_DestroyTexture(it->second.texture);
                it = captions_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void PlaceholderLook::drawClip(const rt::Clip& clip, const rt::Transform& parent) {
    if (!clip.visible()) return;
    rt::Transform t = clip.parent() ? parent.then(clip.localTransform()) : clip.screenTransform();
    if (const auto& shape = clip.shape()) {
        rt::Rect r = t.apply(*shape);
        bool onScreen = r.x < screenW_ && r.y < screenH_ && r.x + r.w > 0 && r.y + r.h > 0;
        if (onScreen && !r.empty()) drawBox(clip, r);
    }
    for (const auto& child : clip.children()) drawClip(*child, t);
}

void PlaceholderLook::drawBox(const rt::Clip& clip, const rt::Rect& r) {
    Rgb fill = classColour(clip.symbol());
    SDL_FRect box = toSdl(r);
    SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, 255);
    SDL_RenderFillRectF(renderer_, &box);

    // Outline: a darker shade of the fill, or a thick gold frame for a hit area.
    bool hit = clip.hasHandlers() || clip.handCursor();
    float edge = hit ? 3.0f : 1.0f;
    if (hit) {
        SDL_SetRenderDrawColor(renderer_, kHitMark.r, kHitMark.g, kHitMark.b, 255);
    } else {
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(fill.r * 0.5), static_cast<Uint8>(fill.g * 0.5),
                               static_cast<Uint8>(fill.b * 0.5), 255);
    }
    edge = std::min({edge, box.w / 2, box.h / 2});
    SDL_FRect sides[4] = {{box.x, box.y, box.w, edge},
                          {box.x, box.y + box.h - edge, box.w, edge},
                          {box.x, box.y, edge, box.h},
                          {box.x + box.w - edge, box.y, edge, box.h}};
    SDL_RenderFillRectsF(renderer_, sides, 4);

    // The caption keeps to the top of the box and only where the box has room for two lines, so the
    // middle of every box shows its class colour.
    if (box.w < 24 || box.h < 2.0f * static_cast<float>(lineHeight_) + 4) return;
    auto nameOf = [](const rt::Clip& k) { return k.name().empty() ? k.symbol() : k.name(); };
    const rt::Clip* named = &clip;
    std::string text = nameOf(clip);
    const rt::Clip* p = clip.parent();
    if (hit && p && p->parent()) {
        // The gold frame already says "hit area": show the thing the player taps, and its state.
        named = p;
        text = nameOf(*p);
    } else if (p && p->parent() && !p->shape()) {
        // A part of a clip that draws nothing of its own is named after that clip first.
        text = nameOf(*p) + "." + text;
    }
    int frame = named->frame();
    // Numbered instances (button012, tile3) differ in their endings: a caption too long for its box
    // shows its end for them, and its start for everything else.
    bool keepEnd = !named->name().empty() && std::isdigit(static_cast<unsigned char>(named->name().back()));
    const Caption* c = caption("C" + text + " " + std::to_string(frame));
    if (!c) return;
    float inset = edge + 2;
    float room = (box.w - 2 * inset) * static_cast<float>(scale_);
    int shown = std::min(c->w, static_cast<int>(room));
    SDL_Rect src{keepEnd ? c->w - shown : 0, 0, shown, c->h};
    if (src.w <= 0) return;
    SDL_FRect dst{box.x + inset, box.y + edge, static_cast<float>(src.w / scale_), static_cast<float>(c->h / scale_)};
    SDL_RenderCopyF(renderer_, c->texture, &src, &dst);
}

void PlaceholderLook::drawCornerLabel(rt::Clip& root) {
    std::string label = root.currentLabel();
    if (label.empty()) label = std::to_string(root.frame());
    const Caption* c = caption("L" + root.symbol() + ": " + label);
    if (!c) return;
    float w = static_cast<float>(c->w / scale_), h = static_cast<float>(c->h / scale_);
    corner_ = {static_cast<float>(screenW_) - w - 12, static_cast<float>(screenH_) - h - 8, w + 8, h + 4};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 170);
    SDL_RenderFillRectF(renderer_, &corner_);
    SDL_FRect dst{corner_.x + 4, corner_.y + 2, w, h};
    SDL_RenderCopyF(renderer_, c->texture, nullptr, &dst);
}

void PlaceholderLook::drawNotice(const std::string& text) {
    notice_ = {0, 0, 0, 0};
    std::vector<const Caption*> lines;
    for (size_t at = 0; at < text.size();) {
        size_t end = std::min(text.find('\n', at), text.size());
        if (end > at)
            if (const Caption* c = caption("N" + text.substr(at, end - at))) lines.push_back(c);
        at = end + 1;
    }
    if (lines.empty()) return;
    const float most = static_cast<float>(screenW_) - 40;  // a longer line is cut at the box's edge
    float w = 0, h = 0;
    for (const Caption* c : lines) {
        w = std::max(w, std::min(most, static_cast<float>(c->w / scale_)));
        h += static_cast<float>(c->h / scale_);
    }
    notice_ = {(static_cast<float>(screenW_) - w) / 2 - 10, 8, w + 20, h + 12};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, noticeGround.r, noticeGround.g, noticeGround.b, 255);
    SDL_RenderFillRectF(renderer_, &notice_);
    float y = notice_.y + 6;
    for (const Caption* c : lines) {
        float lw = std::min(w, static_cast<float>(c->w / scale_)), lh = static_cast<float>(c->h / scale_);
        SDL_Rect src{0, 0, static_cast<int>(lw * scale_), c->h};
        SDL_FRect dst{notice_.x + 10, y, lw, lh};
        SDL_RenderCopyF(renderer_, c->texture, &src, &dst);
        y += lh;
    }
}

}  // namespace app
