/*
 * Exposes the generated class-name tables to the menus as read-only spans that copy nothing, and
 * joins two parallel music tables into one array of pairs.
 */
#include "menus/tables.h"

#include <array>

#include "generated/game_tables.h"
#include "shell/numbering.h"

namespace game::menus {

// The tables themselves are assets/tables.py, which the build writes into generated/game_tables.h.
static_assert(tables::kStages == kStages);

const std::span<const char* const> kStageButtonClasses = tables::kStageButtons;
const std::span<const char* const> kHintButtonClasses = tables::kHintButtons;
// Order matters: entry k guards stages 4k+1 to 4k+4, so entry 2 covers 9 to 12.
const std::span<const char* const> kSafeClasses = tables::kSafes;

namespace {
const auto musicButtons = [] {
    // Pairing is by index, so unequal lengths must stop the build.
    static_assert(tables::kMusicButtonClasses.size() == tables::kMusicButtonTracks.size());
    std::array<MusicButtonClass, tables::kMusicButtonClasses.size()> buttons{};
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i] = {tables::kMusicButtonClasses[i], tables::kMusicButtonTracks[i]};
    return buttons;
}();
}  // namespace

// The span only points at musicButtons, which must therefore keep static storage.
const std::span<const MusicButtonClass> kMusicButtonClasses = musicButtons;

}  // namespace game::menus
