#include "stages/common/container_inventory.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/guard.h"

namespace game {

rt::Behaviour containerInventory(const ContainerInventory& p) {
    rt::Behaviour b;
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        rt::Clip& container = c.up(1);
        for (const auto& f : p.heldFlags) container.set(f, false);
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p](rt::Clip& self) {
            if (p.guardOpen && !clickGuardOpen(self.up(1))) return;
            if (p.open == InventoryOpen::StepOn)
                self.nextFrame();
            else
                self.gotoAndStop(2);
        });
    });
    b.frame(2, [p](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton2", rt::Pointer::Release, "playNow2", [p](rt::Clip& self) {
            if (p.guardClose && !clickGuardOpen(self.up(1))) return;
            self.prevFrame();
        });
        c.playSound("pop");
    });
    b.frame(3, [](rt::Clip& c) {
        c.stop();
        // Sounds are played by name, so the pop sounds here even when an icon reached from the closed
        // inventory brings it straight to this frame.
        c.playSound("pop");
    });
    return b;
}

}  // namespace game
