#include "stages/common/shared_icons.h"

#include <utility>

#include "stages/common/conventions.h"
#include "stages/common/item_icon.h"

namespace game {

void bindSharedIcons(rt::Registry& r) {
    // The key and the lever of stages 5 to 9, whose guard holds back the flag.
    r.bind("objectkey_1507", itemIcon(kFlagsOnGuardedContainer, {.flag = "keyup"}));
    r.bind("objectlever_1632", itemIcon(kFlagsOnGuardedContainer, {.flag = "leverup"}));

    // Unguarded: the icons of stages 9 to 12, and those that stages 13 on share.
    const std::pair<const char*, const char*> icons[] = {
        {"objectaxe_2117", "axeup"},          {"objectrope_2118", "ropeup"},
        {"objectstone1_2111", "stone1up"},    {"objectstone2_2116", "stone2up"},
        {"objectstone3_2121", "stone3up"},    {"objectstick_2230", "stickup"},
        {"objectbranch_2346", "branchup"},    {"objectcarkey_5753", "carkeyup"},
        {"objectcoffingkey_5973", "keyup"},   {"objecttorchcopy2_7025", "torchup"},
        {"objectlevercopy3_2456", "leverup"}, {"objectsaw_2570", "sawup"},
        {"objectspade_2575", "spadeup"},      {"objectkey2_2805", "key2up"},
        {"objectknife_2796", "knifeup"},      {"objectwheel_3064", "wheelup"},
        {"objecthat_3199", "hatup"},          {"objectknob_3195", "knobup"},
        {"objectsword_3540", "swordup"},      {"objectchocolate_4012", "chocolateup"},
        {"objectwater_4158", "waterup"},      {"objectcrowbar_5424", "crowbarup"},
        {"objectmask_5757", "maskup"},
    };
    const StageConventions& s = kFlagsOnContainer;
    for (const auto& [symbol, flag] : icons) r.bind(symbol, itemIcon(s, {.flag = flag}));

    // The coin counters: six coins (stage 16) and ten (stage 19), each taking one coin more.
    r.bind("objectcoin_2800", counterIcon(s, "coinup", {.doneFlag = "coindone", .count = 6, .extraStops = {8}}));
    r.bind("objectcoin_3200", counterIcon(s, "coinup", {.doneFlag = "coindone", .count = 10, .extraStops = {12}}));
}

}  // namespace game
