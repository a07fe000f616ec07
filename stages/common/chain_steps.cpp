#include "stages/common/chain_steps.h"

#include "kit/arm.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Clip& StageReach::icon(const std::string& name) const {
    return container().at("inventoryg.objects." + name);
}

void StageReach::closeInventory() const { container().at("inventoryg").gotoAndStop(1); }

void StageReach::flashInventory() const { container().at("inventoryg.circleflash").gotoAndPlay(2); }

rt::Script handlerItemStep(HandlerItemStep step, int toContainer) {
    return [step, toContainer](rt::Clip& c) {
        c.stop();
        if (!step.enterSound.empty()) c.playSound(step.enterSound);
        arm(c, step.hitArea, rt::Pointer::Release, step.hitArea == "playnowbutton" ? "playNow" : "playNow2",
            [step, toContainer](rt::Clip& self) {
                if (!StageReach{self, toContainer}.root().isTrue(step.flag)) return;
                takeItem(self, toContainer, step.icon);
                if (!step.useSound.empty()) self.playSound(step.useSound);
                self.play();
            });
    };
}

}  // namespace game
