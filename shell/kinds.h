#pragma once
// The dress-up's choices, kept on GameRoot: the seven monkey kinds, each with its kind flag and the big
// monkey's frame that shows it, and the hats hat01..hat30.
#include <array>

namespace game {

constexpr int kHats = 30;

struct Kind {
    const char* flag;
    int monkeyFrame;  // frame of MasterMonkey_8
};

// In the order in which the big monkey and the monkey choice test them; the last true flag wins.
constexpr std::array<Kind, 7> kKinds{{
    {"largemonkey", 1},
    {"toddlermonkey", 2},
    {"babymonkey", 3},
    {"oldmonkey", 4},
    {"girlmonkey", 5},
    {"boymonkey", 6},
    {"grandmamonkey", 7},
}};

}  // namespace game
