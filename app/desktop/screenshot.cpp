/*
 * Draws one frame into a memory surface through a software renderer, copies out the pixels
 * together with what the look recorded, and can write the result as a PNG. renderScreen creates
 * and frees its own SDL objects on every call, and renderScreenshot builds on it, adding error
 * messages and the log line.
 */
#include "app/desktop/screenshot.h"

#include <cmath>
#include <cstdio>

#include "app/desktop/png_writer.h"

namespace app {

// Boxes are searched from the last drawn back, so the first match is the one on top. Clips are
// matched by address, not by content.
const DrawnBox* Shot::boxOf(const rt::Clip& clip) const {
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (it->clip == &clip) return &*it;
    return nullptr;
}

std::optional<Shot> renderScreen(rt::Runtime& runtime, const LookOptions& options, const std::string& notice) {
    Shot shot;
    Image& img = shot.image;
    img.width = static_cast<int>(std::lround(runtime.assets().screenWidth));
    img.height = static_cast<int>(std::lround(runtime.assets().screenHeight));
    // The renderer's own pixel order, so drawing copies text without converting it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) return std::nullopt;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    {
        // The look draws through the renderer, so this scope ends it before the renderer is
        // destroyed.
        PlaceholderLook look(renderer);
        look.draw(runtime, options);
        look.drawNotice(notice);
        shot.boxes = look.boxes();
        shot.revealed = look.revealed();
        shot.carried = look.carried();
        shot.carriedText = look.carriedText();
        shot.corner = look.cornerBox();
        shot.notice = look.noticeBox();
        shot.picture = look.picture().fingerprint();
        img.rgba.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
        // A failed read empties the buffer instead of returning here, so the renderer and surface
        // are still freed before the empty buffer is turned into nullopt.
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0)
            img.rgba.clear();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (img.rgba.empty()) return std::nullopt;
    return shot;
}

bool renderScreenshot(rt::Runtime& runtime, const std::string& pngPath, const LookOptions& options, TestLog* log) {
    std::optional<Shot> shot = renderScreen(runtime, options);
    if (!shot) {
        std::fprintf(stderr, "monkeystages: cannot draw the screenshot: %s\n", SDL_GetError());
        return false;
    }
    const Image& img = shot->image;
    if (!writePng(pngPath, img.width, img.height, img.rgba.data(), img.width * 4)) {
        std::fprintf(stderr, "monkeystages: cannot write %s\n", pngPath.c_str());
        return false;
    }
    // Logged only after writePng has succeeded, so a "frame" line never stands for a picture that
    // failed to be written.
    if (log) log->frame(img.width, img.height, shot->picture);
    return true;
}

}  // namespace app
