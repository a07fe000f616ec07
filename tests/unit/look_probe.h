#pragma once
// Reading a drawn screen in tests: where a box shows its fill, and how much ink lies in a region.
#include <utility>

#include <SDL.h>

#include "app/desktop/screenshot.h"

namespace look_probe {

// SDL's software renderer into a surface of the screen's size, standing in for the window's.
struct SoftwareScreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    SoftwareScreen() = default;
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;
    ~SoftwareScreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// A point of the box's fill that no text covers: its middle, else near a lower corner inside its frames.
inline std::pair<int, int> fillPoint(const app::DrawnBox& b) {
    const rt::Rect& r = b.rect;
    const std::pair<double, double> tries[] = {
        {r.x + r.w / 2, r.y + r.h / 2}, {r.x + 7, r.y + r.h - 8}, {r.x + r.w - 8, r.y + r.h - 8}, {r.x + 7, r.y + r.h / 2}};
    for (const auto& [x, y] : tries) {
        bool covered = (b.captionAt && b.captionAt->contains(x, y)) || (b.badgeAt && b.badgeAt->contains(x, y));
        if (!covered) return {static_cast<int>(x), static_cast<int>(y)};
    }
    return {static_cast<int>(r.x + 7), static_cast<int>(r.y + r.h - 8)};
}

// Pixels of `r` that differ from `ground`.
inline int inkIn(const app::Image& img, const rt::Rect& r, app::Rgb ground) {
    int ink = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
            ink += x >= 0 && y >= 0 && x < img.width && y < img.height && !(img.at(x, y) == ground);
    return ink;
}

}  // namespace look_probe
