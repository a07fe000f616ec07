#include "app/desktop/screenshot.h"

#include <cmath>
#include <cstdio>

#include "app/desktop/desktop.h"
#include "app/desktop/png_writer.h"

namespace app {

std::optional<Image> renderImage(rt::Runtime& runtime, SDL_FRect* cornerBox, const std::string& notice,
                                 SDL_FRect* noticeBox) {
    Image img;
    img.width = static_cast<int>(std::lround(runtime.assets().screenWidth));
    img.height = static_cast<int>(std::lround(runtime.assets().screenHeight));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::nullopt;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    {
        PlaceholderLook look(renderer);
        look.draw(runtime);
        look.drawNotice(notice);
        if (cornerBox) *cornerBox = look.cornerBox();
        if (noticeBox) *noticeBox = look.noticeBox();
        img.rgba.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4) != 0)
            img.rgba.clear();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (img.rgba.empty()) return std::nullopt;
    return img;
}

bool renderScreenshot(rt::Runtime& runtime, const std::string& pngPath) {
    std::optional<Image> img = renderImage(runtime);
    if (!img) {
        std::fprintf(stderr, "monkeystages: cannot draw the screenshot: %s\n", SDL_GetError());
        return false;
    }
    if (!writePng(pngPath, img->width, img->height, img->rgba.data(), img->width * 4)) {
        std::fprintf(stderr, "monkeystages: cannot write %s\n", pngPath.c_str());
        return false;
    }
    return true;
}

}  // namespace app
