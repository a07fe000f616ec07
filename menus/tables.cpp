#include "menus/tables.h"

#include "generated/game_tables.h"

namespace game::menus {

// The tables themselves are assets/tables.py, which the build writes into generated/game_tables.h.
static_assert(tables::kStages == kStages);

const std::array<const char*, kStages> kStageButtonClasses = tables::kStageButtons;
const std::array<const char*, kStages> kHintButtonClasses = tables::kHintButtons;
const std::array<const char*, 11> kSafeClasses = tables::kSafes;

const std::array<MusicButtonClass, 17> kMusicButtonClasses = [] {
    std::array<MusicButtonClass, 17> buttons{};
    static_assert(tables::kMusicButtonClasses.size() == buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i] = {tables::kMusicButtonClasses[i], tables::kMusicButtonTracks[i]};
    return buttons;
}();

}  // namespace game::menus
