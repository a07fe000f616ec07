#include "stages/common/shared_icons.h"

#include <utility>

#include "stages/common/conventions.h"
#include "stages/common/item_icon.h"

namespace game {

void bindSharedIcons(rt::Registry& r) {
    const std::pair<const char*, const char*> icons[] = {
        {"objectaxe_2117", "axeup"},         {"objectrope_2118", "ropeup"},
        {"objectstone1_2111", "stone1up"},   {"objectstone2_2116", "stone2up"},
        {"objectstone3_2121", "stone3up"},   {"objectstick_2230", "stickup"},
        {"objectbranch_2346", "branchup"},   {"objectcarkey_5753", "carkeyup"},
    };
    for (const auto& [symbol, flag] : icons)
        r.bind(symbol, itemIcon(kFlagsOnContainer, {.flag = flag}));
}

}  // namespace game
