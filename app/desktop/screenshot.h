#pragma once
// The screen drawn off any window: the placeholder look on a software renderer into memory.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/desktop/placeholder_look.h"
#include "platform/runtime.h"

namespace app {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows of R, G, B, A
    Rgb at(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
};

// Draws the runtime's screen at its logical size; nothing if SDL cannot make the surface.
// `cornerBox`, if given, receives where GameRoot's label was drawn; `notice`, if any, is drawn over
// the screen as the window draws it, and `noticeBox` receives where.
std::optional<Image> renderImage(rt::Runtime& runtime, SDL_FRect* cornerBox = nullptr, const std::string& notice = {},
                                 SDL_FRect* noticeBox = nullptr);

}  // namespace app
