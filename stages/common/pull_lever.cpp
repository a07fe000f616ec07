#include "stages/common/pull_lever.h"
#include "kit/arm.h"

namespace game {

rt::Behaviour pullLever(const PullLever& p) {
    rt::Behaviour b;
    b.frame(p.take.frame, handlerItemStep(p.take, p.toContainer));
    b.frame(p.fittedFrame, [p](rt::Clip& c) {
        c.stop();
        arm(c, p.pullHitArea, p.pullEvent, "playNow2", [](rt::Clip& self) { self.play(); });
    });
    b.frame(p.pullSoundFrame, [p](rt::Clip& c) { c.playSound(p.pullSound); });
    b.frame(p.checkFrame, [p](rt::Clip& c) {
        if (!dialLockOpen(p.lock, c, p.toContainer)) return;
        c.stop();
        c.up(1).at(p.opens).play();
    });
    b.frame(p.returnFrame, [p](rt::Clip& c) { c.gotoAndStop(p.fittedFrame); });
    return b;
}

}  // namespace game
