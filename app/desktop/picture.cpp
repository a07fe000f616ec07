/*
 * Reduces a picture's paint operations to one 64-bit number, fed in painting order because later
 * operations cover earlier ones, and prints that number as fixed-width hex.
 */
#include "app/desktop/picture.h"

#include <cmath>
#include <cstdio>

namespace app {
namespace {

// FNV-1a over the bytes of what each operation paints.
struct Hash {
    std::uint64_t h = 14695981039346656037ull;
    void byte(std::uint8_t b) { h = (h ^ b) * 1099511628211ull; }
    void number(std::int64_t v) {
        // Shifting takes the low byte first on any machine, so the result does not depend on its
        // byte order.
        for (int i = 0; i < 8; ++i) byte(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
    }
    void colour(Rgb c) {
        byte(c.r);
        byte(c.g);
        byte(c.b);
    }
    void text(const std::string& s) {
        // The length goes first so that the lines "ab", "c" and "a", "bc" feed different bytes.
        number(static_cast<std::int64_t>(s.size()));
        for (unsigned char c : s) byte(c);
    }
    // Positions to a 64th of a logical pixel: far finer than anything drawn.
    void position(double v) { number(std::llround(v * 64)); }
};

}  // namespace

std::uint64_t Picture::fingerprint() const {
    Hash hash;
    for (const Op& op : ops) {
        // The index tells the kinds apart, so reordering the types in Op changes fingerprints.
        hash.byte(static_cast<std::uint8_t>(op.index()));
        if (const auto* c = std::get_if<Clear>(&op)) {
            hash.colour(c->colour);
        } else if (const auto* f = std::get_if<Fill>(&op)) {
            for (int v : {f->x, f->y, f->w, f->h}) hash.number(v);
            hash.colour(f->colour);
        } else if (const auto* t = std::get_if<Text>(&op)) {
            // The block's width and height stay out, as they do in Text's operator==.
            hash.number(t->block.size);
            hash.number(static_cast<std::int64_t>(t->block.lines.size()));
            for (const std::string& line : t->block.lines) hash.text(line);
            hash.colour(t->ink);
            hash.colour(t->ground);
            for (double v : {t->x, t->y, t->w}) hash.position(v);
        }
    }
    return hash.h;
}

std::string fingerprintText(std::uint64_t fingerprint) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fingerprint));
    return text;
}

}  // namespace app
