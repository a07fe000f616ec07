#include "stages/common/container_icon.h"

#include "stages/common/chain_steps.h"
#include "stages/common/guard.h"

namespace game {

rt::Behaviour containerIcon(const ContainerIcon& p) {
    rt::Behaviour b;
    b.selectedWhile({.steps = 3, .member = p.flag, .held = true});  // held while its flag is true on the container
    for (int f = 1; f <= p.frames; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    b.frame(2, [p](rt::Clip& c) {
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p](rt::Clip& self) {
            rt::Clip& container = self.up(3);
            bool open = clickGuardOpen(container);
            if (p.guard == IconGuard::Both && !open) return;
            if (p.guard == IconGuard::None || open) container.set(p.flag, true);
            self.up(2).gotoAndStop(3);
        });
    });
    if (p.pieces > 0 && !p.doneFlag.empty())
        b.frame(p.pieces + 1, [p](rt::Clip& c) { c.up(3).set(p.doneFlag, true); });
    return b;
}

}  // namespace game
