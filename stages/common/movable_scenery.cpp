#include "stages/common/movable_scenery.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour movableScenery(const MovableScenery& p) {
    rt::Behaviour b;
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p](rt::Clip& self) {
            if (!guardLets(p.guard, self.up(p.toContainer))) return;
            self.play();
            if (!p.clickSound.empty()) self.playSound(p.clickSound);
        });
    });
    b.frame(2, [p](rt::Clip& c) { c.playSound(p.sound); });
    b.frame(p.stopFrame, [](rt::Clip& c) { c.stop(); });
    return b;
}

}  // namespace game
