#include "stages/common/stage_reach.h"

namespace game {

void takeHeldItem(rt::Clip& container, const std::string& icon, bool iconFirst, const std::string& clearFlag) {
    rt::Clip& iconClip = container.at("inventoryg.objects." + icon);
    rt::Clip& inventory = container.at("inventoryg");
    if (iconFirst) {
        iconClip.gotoAndStop(1);
        inventory.gotoAndStop(1);
    } else {
        inventory.gotoAndStop(1);
        iconClip.gotoAndStop(1);
    }
    if (!clearFlag.empty()) container.set(clearFlag, false);
}

}  // namespace game
