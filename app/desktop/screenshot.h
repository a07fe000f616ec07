#pragma once
// The screen drawn off any window: the placeholder look on a software renderer into memory, and from
// there into a PNG (the script runner's --screenshot).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/desktop/placeholder_look.h"
#include "app/desktop/test_log.h"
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

// A drawn screen: its pixels and what the look drew where (valid while the runtime stays as it is).
struct Shot {
    Image image;
    std::vector<DrawnBox> boxes;
    std::optional<rt::Rect> revealed, carried, corner, notice;
    std::string carriedText;
    std::uint64_t picture = 0;  // the fingerprint of its picture
    // The topmost box of `clip`, or nullptr.
    const DrawnBox* boxOf(const rt::Clip& clip) const;
};

// Draws the runtime's screen at its logical size; nothing if SDL cannot make the surface. `notice`, if
// any, is drawn over the screen as the window draws it.
std::optional<Shot> renderScreen(rt::Runtime& runtime, const LookOptions& options = {}, const std::string& notice = {});

// Renders the runtime's current screen to a PNG; false (reported on standard error) on failure. A test
// log, if given, is told the picture as the window tells the frames it presents.
bool renderScreenshot(rt::Runtime& runtime, const std::string& pngPath, const LookOptions& options = {},
                      TestLog* log = nullptr);

}  // namespace app
