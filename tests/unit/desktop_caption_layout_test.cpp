// Fitting captions into boxes, measured with a made-up font: every character is half its size wide
// and a line is its size plus two high.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/desktop/caption_layout.h"

namespace {

struct HalfWidth : app::TextMetrics {
    double width(std::string_view text, int size) const override {
        size_t chars = 0;
        for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
        return 0.5 * size * static_cast<double>(chars);
    }
    double lineHeight(int size) const override { return size + 2; }
};

std::string joined(const std::vector<std::string>& lines, const char* gap) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : gap) + l;
    return s;
}

// Whether `lines` hold the words of `text` whole: all of them, or the first ones with "…" after the last.
bool inWholeWords(const std::vector<std::string>& lines, const std::string& text) {
    std::string shown = joined(lines, " ");
    if (shown == text || shown.empty()) return true;
    const std::string more = "\xE2\x80\xA6";
    if (!shown.ends_with(more)) return false;
    shown.erase(shown.size() - more.size());
    return shown.empty() || text.starts_with(shown + " ");
}

TEST(CaptionLayout, WrapsAtSpacesShrinksAndCutsShortBetweenWordsWithAnEllipsis) {
    const HalfWidth m;
    struct Case {
        const char* text;
        double w, h;
        int size;
        std::vector<std::string> lines;
        bool fits;
    };
    const Case cases[] = {
        // One line at the largest size.
        {"floor key", 100, 20, 13, {"floor key"}, true},
        // Too wide for one line: two lines at the largest size.
        {"round door key", 70, 40, 13, {"round door", "key"}, true},
        // Two lines do not fit the height: smaller, on one line.
        {"round door key", 70, 16, 10, {"round door key"}, true},
        // Whole words at a smaller size.
        {"a lever socket", 40, 40, 11, {"a lever", "socket"}, true},
        // Nothing fits whole: the words that fit at the smallest size, the last ending in "…".
        {"the leave stage question", 40, 24, 9, {"the", "leave\xE2\x80\xA6"}, false},
        // A word wider than the box at every size is never broken: a lone "…".
        {"objectfloorkey", 40, 80, 9, {"\xE2\x80\xA6"}, false},
        // Not even "…" fits.
        {"lever", 2, 2, 9, {}, false},
    };
    for (const Case& c : cases) {
        app::TextBlock b = app::fitText(c.text, c.w, c.h, m);
        EXPECT_EQ(b.size, c.size) << c.text;
        EXPECT_EQ(b.lines, c.lines) << c.text;
        EXPECT_EQ(b.fits, c.fits) << c.text;
        EXPECT_TRUE(inWholeWords(b.lines, c.text)) << c.text;
        for (const auto& line : b.lines) EXPECT_LE(m.width(line, b.size), c.w) << c.text;
        EXPECT_LE(b.height, c.h) << c.text;
        EXPECT_DOUBLE_EQ(b.height, static_cast<double>(b.lines.size()) * (b.size + 2));
    }
}

TEST(CaptionLayout, NoCharacterIsLostAndNoneIsSplit) {
    const HalfWidth m;
    for (const char* text : {"red piece number 12", "\xC3\xA9t\xC3\xA9 \xC3\xA0 la plage", "a  b\tc"}) {
        for (double w : {6.0, 12.0, 25.0, 400.0}) {
            std::vector<std::string> lines = app::wrapText(text, w, 10, m, true);
            auto unspaced = [](std::string_view s) {
                std::string out;
                for (char ch : s)
                    if (ch != ' ' && ch != '\t') out += ch;
                return out;
            };
            EXPECT_EQ(unspaced(joined(lines, "")), unspaced(text)) << text << " at " << w;
            for (const auto& line : lines) {
                ASSERT_FALSE(line.empty());
                EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80u) << "a line starts inside a character";
            }
        }
    }
    EXPECT_TRUE(app::wrapText("objectfloorkey", 40, 13, m, false).empty()) << "a word that must not be broken";
}

TEST(CaptionLayout, TheBadgeHasTheFirstClaimAndWhatDoesNotFitLeavesAMark) {
    const HalfWidth m;
    const std::string more = "\xE2\x80\xA6";
    struct Case {
        const char* caption;
        const char* badge;
        double w, h;
        bool captionShown, badgeShown, oneLine;
        std::vector<std::string> inBox, badgeLines;  // the caption's lines and the badge's drawn in the box
    };
    const Case cases[] = {
        {"stage 12", "finished", 60, 40, true, true, false, {"stage 12"}, {"finished"}},
        {"stage 12", "", 60, 40, true, true, false, {"stage 12"}, {}},
        // The caption cut short below the whole badge.
        {"the big red safe of stage twelve", "locked", 40, 30, false, true, false, {"the big" + more}, {"locked"}},
        // The badge made smaller, so that the caption fits whole above it.
        {"gem", "1 of 12, held", 44, 44, true, true, false, {"gem"}, {"1 of 12,", "held"}},
        // A thin strip: its name and its state side by side.
        {"hill door", "open", 120, 16, true, true, true, {"hill door"}, {"open"}},
        // A wide, low panel keeps its state beside its name.
        {"inventory", "open", 400, 60, true, true, true, {"inventory"}, {"open"}},
        // The whole badge leaves no room for the caption: its "…" goes on the badge's last line.
        {"shells", "15 shells, held", 44, 44, false, true, false, {}, {"15", "shells,", "held " + more}},
        // Neither fits: the badge cut short, no room for the caption.
        {"safe", "locked, and rattling now", 20, 12, false, false, false, {}, {more}},
        {"lever", "", 2, 2, false, true, false, {}, {}},
    };
    for (const Case& c : cases) {
        app::BoxText t = app::planBoxText(c.caption, c.badge, c.w, c.h, m);
        EXPECT_EQ(t.captionShown, c.captionShown) << c.caption;
        EXPECT_EQ(t.badgeShown, c.badgeShown) << c.caption;
        EXPECT_EQ(t.oneLine, c.oneLine) << c.caption;
        EXPECT_EQ(t.complete(), c.captionShown && c.badgeShown);
        EXPECT_EQ(t.caption.lines, c.inBox) << c.caption;
        EXPECT_EQ(t.badge.lines, c.badgeLines) << c.caption;
        const double used = t.oneLine ? std::max(t.caption.height, t.badge.height)
                                      : t.caption.height + (t.badge.lines.empty() ? 0 : t.badge.height + 1);
        EXPECT_LE(used, c.h) << c.caption;
        if (t.oneLine) {
            EXPECT_LE(t.caption.width + app::kOneLineGap + t.badge.width + 2 * app::kBadgePad, c.w);
        }
    }
}

}  // namespace
