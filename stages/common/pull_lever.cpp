#include "stages/common/pull_lever.h"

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
        rt::Clip& root = StageReach{c, p.toContainer}.root();
        for (const std::string& flag : p.lock)
            if (!root.isTrue(flag)) return;
        c.stop();
        c.up(1).at(p.opens).play();
    });
    b.frame(p.returnFrame, [p](rt::Clip& c) { c.gotoAndStop(p.fittedFrame); });
    return b;
}

}  // namespace game
