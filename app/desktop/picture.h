#pragma once
// What one frame of the placeholder look paints, in order: the screen cleared, rectangles filled,
// blocks of text drawn. Two equal pictures paint the same pixels, so the window paints and presents
// only when the picture changes, whatever plays beneath it. The fingerprint names a picture in a line
// of text, so that a test can tell whether the window shows the screen the script runner drew.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/desktop/caption_layout.h"
#include "app/desktop/look_model.h"

namespace app {

struct Picture {
    struct Clear {
        Rgb colour;
        bool operator==(const Clear&) const = default;
    };
    struct Fill {
        int x = 0, y = 0, w = 0, h = 0;  // logical pixels
        Rgb colour;
        bool operator==(const Fill&) const = default;
    };
    // The lines of `block`, each centred in a column `w` wide whose top left is (x, y).
    struct Text {
        TextBlock block;
        Rgb ink, ground;
        double x = 0, y = 0, w = 0;
        bool operator==(const Text& o) const {
            return block.size == o.block.size && block.lines == o.block.lines && ink == o.ink && ground == o.ground &&
                   x == o.x && y == o.y && w == o.w;
        }
    };
    using Op = std::variant<Clear, Fill, Text>;

    std::vector<Op> ops;

    bool operator==(const Picture&) const = default;
    // The same for equal pictures, in the window and in the runner's screenshot alike.
    std::uint64_t fingerprint() const;
};

// The fingerprint as 16 hexadecimal digits.
std::string fingerprintText(std::uint64_t fingerprint);

}  // namespace app
