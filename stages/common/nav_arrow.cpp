#include "stages/common/nav_arrow.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour navArrow(const NavArrow& p) {
    return rt::Behaviour{}.frame(1, [p](rt::Clip& c) {
        c.stop();
        if (p.soundOnShow && !p.stepSound.empty()) c.playSound(p.stepSound);
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p](rt::Clip& self) {
            if (!guardLets(p.guard, self.up(p.toContainer))) return;
            rt::Clip& container = self.up(p.toContainer);
            container.gotoAndStop(p.target);
            // The arrow may have left with the room it stood in; the container stays.
            if (!p.stepSound.empty()) container.playSound(p.stepSound);
        });
    });
}

}  // namespace game
