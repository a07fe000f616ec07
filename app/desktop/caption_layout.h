#pragma once
// Fitting words into a box. A caption wraps at spaces and shrinks, down to the smallest readable size;
// only when its words cannot fit whole does a word wrap inside itself. A caption that still does not
// fit is never cut: the box shows "…" and the whole caption shows beside the box on hover. Pure: the
// text is measured through `TextMetrics`, so the layout is tested without a font.
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct TextMetrics {
    virtual ~TextMetrics() = default;
    virtual double width(std::string_view text, int size) const = 0;  // logical pixels, on one line
    virtual double lineHeight(int size) const = 0;
};

// Font sizes in logical pixels: the largest is tried first.
struct CaptionSizes {
    int largest = 13;
    int smallest = 9;  // still readable at the logical size
};

struct TextBlock {
    int size = 0;
    std::vector<std::string> lines;
    double width = 0, height = 0;
    bool fits = false;  // within the room it was laid out for
};

// Lines no wider than `maxWidth` at `size`, broken at spaces; with `breakWords`, a word wider than a
// line is broken between characters (each line holds at least one). Empty where a word does not fit
// and words may not be broken.
std::vector<std::string> wrapText(std::string_view text, double maxWidth, int size, const TextMetrics& m,
                                  bool breakWords);

// `text` at the largest size at which it fits `w` by `h`, whole words first; where nothing fits, laid
// out at the smallest size within `w` with `fits` false.
TextBlock fitText(std::string_view text, double w, double h, const TextMetrics& m, CaptionSizes sizes = {});

// What the inside of a box shows: its caption and its badge (state words, a selection mark). The badge
// has the first claim on the room, since the player acts on the state.
struct BoxText {
    TextBlock caption;  // the caption, or "…" when the caption does not fit (then `captionShown` is false)
    TextBlock badge;
    bool captionShown = false, badgeShown = false;
    // Whether the box shows everything it has to say; if not, the hover shows it.
    bool complete() const { return captionShown && badgeShown; }
};
BoxText planBoxText(std::string_view caption, std::string_view badge, double w, double h, const TextMetrics& m,
                    CaptionSizes sizes = {});

}  // namespace app
