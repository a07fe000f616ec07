#pragma once
// Fitting words into a box. A caption wraps at spaces and shrinks, down to the smallest readable size,
// and never breaks inside a word. Words that still do not fit are cut short: the box shows the words
// that fit ending in "…" (a lone "…" where no word fits), and the whole caption shows beside the box
// on hover. Pure: the text is measured through `TextMetrics`, so the layout is tested without a font.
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
    bool fits = false;  // all of the text, within the room it was laid out for
};

// The mark that ends words cut short.
inline constexpr std::string_view kMore = "\xE2\x80\xA6";

// Lines no wider than `maxWidth` at `size`, broken at spaces; with `breakWords`, a word wider than a
// line is broken between characters (each line holds at least one). Empty where a word does not fit
// and words may not be broken.
std::vector<std::string> wrapText(std::string_view text, double maxWidth, int size, const TextMetrics& m,
                                  bool breakWords);

// `text` in whole words at the largest size at which it fits `w` by `h`. Where it does not fit at the
// smallest size: the words that fit at that size, the last one ending in "…", or a lone "…", or no
// line at all where not even that fits; `fits` is false.
TextBlock fitText(std::string_view text, double w, double h, const TextMetrics& m, CaptionSizes sizes = {});

// What the inside of a box shows: its caption and its badge (state words, a selection mark). The badge
// has the first claim on the room, since the player acts on the state. Where the caption does not fit
// above the badge, the two may share one line, the badge after the caption (a thin strip of a door
// that is open still says which door it is); a wide, low box (at least `kWideBox` times as wide as it
// is high, a panel along the screen's foot) puts them there first, above what it holds.
struct BoxText {
    TextBlock caption;  // all of the caption, or the words that fit ending in "…" (then `captionShown` is false)
    TextBlock badge;    // likewise
    bool captionShown = false, badgeShown = false;
    bool oneLine = false;  // the badge follows the caption on its one line
    // Whether the box shows everything it has to say; if not, the hover shows it.
    bool complete() const { return captionShown && badgeShown; }
};
BoxText planBoxText(std::string_view caption, std::string_view badge, double w, double h, const TextMetrics& m,
                    CaptionSizes sizes = {});

// The room between the caption and the badge that follows it on one line, and the badge's pill beyond
// its words on each side.
inline constexpr double kOneLineGap = 4;
inline constexpr double kBadgePad = 1;
inline constexpr double kWideBox = 6;

}  // namespace app
