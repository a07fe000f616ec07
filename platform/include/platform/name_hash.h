#pragma once
// Hashing and comparing the short names the game looks things up by (members, stores, instances): a
// few loads inline where the library's hash and comparison are calls. Both take a string_view, so a
// name is found without making a string of it.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {

namespace names {
template <class T>
T load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
}  // namespace names

struct NameHash {
    using is_transparent = void;
    // Not noexcept: so the map keeps each name's hash beside it, and walks a bucket comparing hashes
    // rather than hashing every name it passes again.
    std::size_t operator()(std::string_view s) const {
        using names::load;
        const char* p = s.data();
        std::size_t n = s.size();
        std::uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
        for (; n >= 8; p += 8, n -= 8) h = mix(h ^ load<std::uint64_t>(p));
        // The last one to seven bytes, read in at most two loads that may overlap.
        std::uint64_t w = 0;
        if (n >= 4)
            w = load<std::uint32_t>(p) | static_cast<std::uint64_t>(load<std::uint32_t>(p + n - 4)) << 32;
        else if (n > 0)
            w = static_cast<unsigned char>(p[0]) | static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
                static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
        return static_cast<std::size_t>(mix(h ^ w));
    }

private:
    static std::uint64_t mix(std::uint64_t h) {
        h *= 0xbf58476d1ce4e5b9ull;
        return h ^ (h >> 31);
    }
};

// Whether two names are the same.
inline bool sameName(std::string_view a, std::string_view b) {
    using names::load;
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n > 16) return std::memcmp(p, q, n) == 0;
    // Two loads from each, which overlap when the name is shorter than two of them.
    if (n >= 8)
        return load<std::uint64_t>(p) == load<std::uint64_t>(q) && load<std::uint64_t>(p + n - 8) == load<std::uint64_t>(q + n - 8);
    if (n >= 4)
        return load<std::uint32_t>(p) == load<std::uint32_t>(q) && load<std::uint32_t>(p + n - 4) == load<std::uint32_t>(q + n - 4);
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

struct SameName {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }
};

// A map from names, found by std::string_view as well as by std::string.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, SameName>;

}  // namespace rt
