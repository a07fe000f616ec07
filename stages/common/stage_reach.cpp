/*
 * Carries out what a stage clip does to its inventory and arms its guarded clicks. Icons,
 * inventory and flash are all found by name from the scene container, so each of them depends on
 * `toContainer` being right.
 */
#include "stages/common/stage_reach.h"

#include "kit/arm.h"

namespace game {

rt::Clip& StageReach::icon(const std::string& name) const { return container().at("inventoryg.objects." + name); }

void StageReach::closeInventory() const { container().at("inventoryg").gotoAndStop(1); }

void StageReach::flashInventory() const { container().at("inventoryg.circleflash").gotoAndPlay(2); }

void StageReach::take(const std::string& iconName, bool iconFirst, const std::string& clearFlag) const {
    rt::Clip& iconClip = icon(iconName);
    rt::Clip& inventory = container().at("inventoryg");
    if (iconFirst) {
        iconClip.gotoAndStop(1);
        inventory.gotoAndStop(1);
    } else {
        inventory.gotoAndStop(1);
        iconClip.gotoAndStop(1);
    }
    // Set through the flag holder, so it also reaches a flag kept on GameRoot.
    if (!clearFlag.empty()) set(clearFlag, false);
}

// The guard is asked at each click, not when the hit area is armed.
void armGuarded(rt::Clip& c, Guard guard, int toContainer, const std::string& hitArea, rt::Pointer event) {
    arm(c, hitArea, event, handlerFor(hitArea), [guard, toContainer](rt::Clip& self) {
        if (guardLets(guard, self, toContainer)) self.play();
    });
}

}  // namespace game
