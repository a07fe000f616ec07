#pragma once
// The class symbols of the menus' per-stage and per-track buttons, in stage order. Their counts are the
// tables' own (assets/tables.py, written into generated/game_tables.h by the build).
#include <span>

namespace game::menus {

extern const std::span<const char* const> kStageButtonClasses;
extern const std::span<const char* const> kHintButtonClasses;
extern const std::span<const char* const> kSafeClasses;

struct MusicButtonClass {
    const char* symbol;
    const char* member;  // the track member of GameRoot it restarts
};
extern const std::span<const MusicButtonClass> kMusicButtonClasses;

}  // namespace game::menus
