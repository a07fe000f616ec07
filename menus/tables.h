#pragma once
// The class symbols of the menus' per-stage and per-track buttons, in stage order.
#include <array>
#include <string>

namespace game::menus {

inline constexpr int kStages = 44;

// "button001".."button044", "scene01".."scene44" and the like.
std::string numbered(const std::string& prefix, int n, int digits, const std::string& suffix = "");

extern const std::array<const char*, kStages> kStageButtonClasses;
extern const std::array<const char*, kStages> kHintButtonClasses;
extern const std::array<const char*, 11> kSafeClasses;

struct MusicButtonClass {
    const char* symbol;
    const char* track;  // the stage track it restarts
};
extern const std::array<MusicButtonClass, 17> kMusicButtonClasses;

}  // namespace game::menus
