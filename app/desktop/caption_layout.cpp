#include "app/desktop/caption_layout.h"

#include <algorithm>

namespace app {
namespace {

constexpr double kBadgeGap = 1;

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\t')) ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '\t') ++j;
        if (j > i) words.push_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

// The words of `text` on one line, one space between them.
std::string spaced(std::string_view text) {
    std::string out;
    for (std::string_view word : wordsOf(text)) (out += out.empty() ? "" : " ") += word;
    return out;
}

// The length of the UTF-8 character that starts at `i`.
size_t charLength(std::string_view s, size_t i) {
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

TextBlock blockOf(std::vector<std::string> lines, int size, const TextMetrics& m) {
    TextBlock b;
    b.size = size;
    for (const auto& line : lines) b.width = std::max(b.width, m.width(line, size));
    b.height = static_cast<double>(lines.size()) * m.lineHeight(size);
    b.lines = std::move(lines);
    return b;
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, double maxWidth, int size, const TextMetrics& m,
                                  bool breakWords) {
    std::vector<std::string> lines;
    std::string line;
    for (std::string_view word : wordsOf(text)) {
        std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (m.width(joined, size) <= maxWidth) {
            line = std::move(joined);
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        if (m.width(word, size) <= maxWidth) {
            line = word;
            continue;
        }
        if (!breakWords) return {};
        for (size_t i = 0; i < word.size();) {
            const size_t n = charLength(word, i);
            std::string longer = line + std::string(word.substr(i, n));
            if (!line.empty() && m.width(longer, size) > maxWidth) {
                lines.push_back(std::move(line));
                line = std::string(word.substr(i, n));
            } else {
                line = std::move(longer);
            }
            i += n;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

TextBlock fitText(std::string_view text, double w, double h, const TextMetrics& m, CaptionSizes sizes) {
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.empty()) return TextBlock{.size = sizes.largest, .fits = true};
    for (int size = sizes.largest; size >= sizes.smallest; --size) {
        std::vector<std::string> lines = wrapText(text, w, size, m, false);
        if (lines.empty()) continue;
        TextBlock b = blockOf(std::move(lines), size, m);
        if (b.height <= h) {
            b.fits = true;
            return b;
        }
    }
    // Cut short at the smallest size: the most words that still fit with "…" after the last.
    for (size_t kept = words.size() - 1;; --kept) {
        std::string shortened;
        for (size_t i = 0; i < kept; ++i) (shortened += i ? " " : "") += words[i];
        shortened += kMore;
        std::vector<std::string> lines = wrapText(shortened, w, sizes.smallest, m, false);
        if (!lines.empty()) {
            TextBlock b = blockOf(std::move(lines), sizes.smallest, m);
            if (b.height <= h) return b;
        }
        if (kept == 0) break;
    }
    return TextBlock{.size = sizes.smallest};
}

namespace {

// The caption and the badge, whole, side by side on one line, at the largest size at which they fit.
bool onOneLine(BoxText& t, std::string_view caption, std::string_view badge, double w, double h, const TextMetrics& m,
               CaptionSizes sizes) {
    const std::string captionLine = spaced(caption), badgeLine = spaced(badge);
    for (int size = sizes.largest; size >= sizes.smallest; --size) {
        const double cw = m.width(captionLine, size), bw = m.width(badgeLine, size) + 2 * kBadgePad;
        if (cw + kOneLineGap + bw > w || m.lineHeight(size) > h) continue;
        t.caption = blockOf({captionLine}, size, m);
        t.badge = blockOf({badgeLine}, size, m);
        t.caption.fits = t.badge.fits = t.captionShown = t.badgeShown = t.oneLine = true;
        return true;
    }
    return false;
}

}  // namespace

BoxText planBoxText(std::string_view caption, std::string_view badge, double w, double h, const TextMetrics& m,
                    CaptionSizes sizes) {
    BoxText t;
    const bool withBadge = !wordsOf(badge).empty();
    // A wide, low box (a panel along the screen's foot) keeps its state beside its name, above what it holds.
    if (withBadge && !wordsOf(caption).empty() && w >= kWideBox * h && onOneLine(t, caption, badge, w, h, m, sizes))
        return t;
    // Both whole, the badge at the largest size that leaves the caption room enough.
    if (withBadge)
        for (int size = sizes.largest; size >= sizes.smallest; --size) {
            std::vector<std::string> lines = wrapText(badge, w, size, m, false);
            if (lines.empty()) continue;
            TextBlock b = blockOf(std::move(lines), size, m);
            if (b.height > h) continue;
            TextBlock c = fitText(caption, w, h - b.height - kBadgeGap, m, sizes);
            if (!c.fits) continue;
            b.fits = t.captionShown = t.badgeShown = true;
            t.badge = std::move(b);
            t.caption = std::move(c);
            return t;
        }
    if (withBadge && onOneLine(t, caption, badge, w, h, m, sizes)) return t;
    // Not everything fits: the badge first, as whole as it can be, then what of the caption fits below it.
    double room = h;
    t.badgeShown = !withBadge;
    if (withBadge) {
        t.badge = fitText(badge, w, h, m, sizes);
        t.badgeShown = t.badge.fits;
        if (!t.badge.lines.empty()) room -= t.badge.height + kBadgeGap;
    }
    t.caption = fitText(caption, w, room, m, sizes);
    t.captionShown = t.caption.fits;
    // No room even for the caption's "…": the badge's last line carries it, where it fits there.
    if (!t.captionShown && t.caption.lines.empty() && t.badgeShown && !t.badge.lines.empty()) {
        std::string& last = t.badge.lines.back();
        const std::string marked = last + " " + std::string(kMore);
        if (m.width(marked, t.badge.size) <= w) {
            last = marked;
            t.badge.width = std::max(t.badge.width, m.width(marked, t.badge.size));
        }
    }
    return t;
}

}  // namespace app
