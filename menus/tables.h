#pragma once
// The class symbols of the menus' per-stage and per-track buttons, in stage order.
#include <array>

#include "shell/numbering.h"

namespace game::menus {

extern const std::array<const char*, kStages> kStageButtonClasses;
extern const std::array<const char*, kStages> kHintButtonClasses;
extern const std::array<const char*, 11> kSafeClasses;

struct MusicButtonClass {
    const char* symbol;
    const char* member;  // the track member of GameRoot it restarts
};
extern const std::array<MusicButtonClass, 17> kMusicButtonClasses;

}  // namespace game::menus
