// Names compared and hashed a few bytes at a time: every length the loads treat differently, and a
// difference at every place in the name.
#include <gtest/gtest.h>

#include <string>

#include "platform/name_hash.h"

namespace {

TEST(Names, SameOnlyWhenEveryByteIsAndEqualNamesHashAlike) {
    rt::NameHash hash;
    for (std::size_t n = 0; n <= 24; ++n) {
        std::string a;
        for (std::size_t i = 0; i < n; ++i) a += static_cast<char>('a' + i % 26);
        // The same name held elsewhere, in the middle of a longer text.
        const std::string around = "#" + a + "#";
        const std::string_view copy = std::string_view(around).substr(1, n);
        EXPECT_TRUE(rt::sameName(a, copy)) << n;
        EXPECT_EQ(hash(a), hash(copy)) << n;
        for (std::size_t i = 0; i < n; ++i) {
            std::string b = a;
            b[i] = 'Z';
            EXPECT_FALSE(rt::sameName(a, b)) << "length " << n << ", differing at " << i;
        }
        EXPECT_FALSE(rt::sameName(a, a + "x")) << n;
    }
}

TEST(Names, AMapFindsANameByAViewOfIt) {
    rt::NameMap<int> m;
    for (int i = 0; i < 200; ++i) m.emplace("tqlmonkeyfound" + std::to_string(i), i);
    for (int i = 0; i < 200; ++i) {
        const std::string key = "tqlmonkeyfound" + std::to_string(i);
        auto it = m.find(std::string_view(key));
        ASSERT_NE(it, m.end()) << key;
        EXPECT_EQ(it->second, i);
    }
    EXPECT_EQ(m.find(std::string_view("tqlmonkeyfound200")), m.end());
}

}  // namespace
