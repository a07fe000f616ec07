#include "stages/common/inventory.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/guard.h"

namespace game {

rt::Behaviour stageInventory(const StageInventory& p) {
    // The inventory is a child of the scene container: GameRoot is two steps up.
    return rt::Behaviour{}
        .frame(1,
               [p](rt::Clip& c) {
                   c.stop();
                   rt::Clip& root = c.up(2);
                   for (const std::string& flag : p.heldFlags) root.set(flag, false);
                   arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [](rt::Clip& self) {
                       if (clickGuardOpen(self.up(2))) self.play();
                   });
               })
        .frame(2,
               [p](rt::Clip& c) {
                   c.stop();
                   arm(c, "playnowbutton2", rt::Pointer::Release, "playNow2", [](rt::Clip& self) {
                       if (clickGuardOpen(self.up(2))) self.gotoAndStop(1);
                   });
                   c.playSound(p.openSound);
               })
        .frame(3, [p](rt::Clip& c) {
            c.stop();
            c.playSound(p.openSound);
        });
}

rt::Behaviour inventoryFlash() {
    return rt::Behaviour{}
        .frame(1, [](rt::Clip& c) { c.stop(); })
        .frame(2, [](rt::Clip& c) { c.playSound("ding2"); });
}

}  // namespace game
