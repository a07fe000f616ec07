// Fitting captions into boxes, measured with a made-up font: every character is half its size wide
// and a line is its size plus two high.
#include <gtest/gtest.h>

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

TEST(CaptionLayout, WrapsAtSpacesShrinksAndBreaksAWordOnlyWhenNothingElseFits) {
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
        // A word wider than the box at every size: broken inside itself, at the largest size.
        {"objectfloorkey", 40, 80, 13, {"object", "floork", "ey"}, true},
        // Whole words at a smaller size come before a broken word at a larger one.
        {"a lever socket", 40, 40, 11, {"a lever", "socket"}, true},
        // Nothing fits: laid out at the smallest size, but not cut.
        {"the leave stage question", 30, 10, 9, {"the", "leave", "stage", "questi", "on"}, false},
    };
    for (const Case& c : cases) {
        app::TextBlock b = app::fitText(c.text, c.w, c.h, m);
        EXPECT_EQ(b.size, c.size) << c.text;
        EXPECT_EQ(b.lines, c.lines) << c.text;
        EXPECT_EQ(b.fits, c.fits) << c.text;
        for (const auto& line : b.lines) EXPECT_LE(m.width(line, b.size), c.w) << c.text;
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

TEST(CaptionLayout, TheBadgeHasTheFirstClaimAndACaptionThatDoesNotFitLeavesAMark) {
    const HalfWidth m;
    struct Case {
        const char* caption;
        const char* badge;
        double w, h;
        bool captionShown, badgeShown;
        std::vector<std::string> inBox;  // caption lines drawn in the box
    };
    const Case cases[] = {
        {"stage 12", "finished", 60, 40, true, true, {"stage 12"}},
        {"stage 12", "", 60, 40, true, true, {"stage 12"}},
        {"the big red safe of stage twelve", "locked", 40, 30, false, true, {"\xE2\x80\xA6"}},
        {"safe", "locked, and rattling now", 20, 12, true, false, {"safe"}},
        {"lever", "", 2, 2, false, true, {}},
    };
    for (const Case& c : cases) {
        app::BoxText t = app::planBoxText(c.caption, c.badge, c.w, c.h, m);
        EXPECT_EQ(t.captionShown, c.captionShown) << c.caption;
        EXPECT_EQ(t.badgeShown, c.badgeShown) << c.caption;
        EXPECT_EQ(t.complete(), c.captionShown && c.badgeShown);
        EXPECT_EQ(t.caption.lines, c.inBox) << c.caption;
        double used = (t.caption.fits ? t.caption.height : 0) + (t.badgeShown && *c.badge ? t.badge.height + 1 : 0);
        EXPECT_LE(used, c.h) << c.caption;
    }
}

}  // namespace
