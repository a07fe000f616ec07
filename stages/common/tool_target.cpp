#include "stages/common/tool_target.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour toolTarget(const ToolTarget& p) {
    rt::Behaviour b;
    b.frame(1, [](rt::Clip& c) {
        c.stop();
        armPlayOn(c);
    });
    // The test frame does not stop: without the tool the clip shakes on through its failure run.
    b.frame(2, [p](rt::Clip& c) {
        c.playSound(p.testSound);
        StageReach reach{c, p.toContainer};
        if (!reach.root().isTrue(p.flag)) return;
        reach.showIcon(p.toolIcon);
        reach.closeInventory();
        reach.root().set(p.flag, false);
        c.gotoAndPlay(p.cutLabel);
    });
    b.frame(p.failEnd, [](rt::Clip& c) { c.gotoAndStop(1); });
    b.frame(p.swingFrame, [p](rt::Clip& c) { c.playSound(p.swingSound); });
    b.frame(p.cutFrame, [](rt::Clip& c) { c.stop(); });
    if (p.exchange) {
        const Exchange x = *p.exchange;
        b.frame(p.cutFrame, [x](rt::Clip& c) {
            arm(c, x.hitArea, rt::Pointer::Release, "playNow2", [](rt::Clip& self) { self.play(); });
        });
        b.frame(x.soundFrame, [x](rt::Clip& c) { c.playSound(x.sound); });
        b.frame(x.giveFrame, [x, p](rt::Clip& c) {
            c.stop();
            StageReach reach{c, p.toContainer};
            reach.showIcon(x.icon);
            reach.flashInventory();
        });
    }
    return b;
}

}  // namespace game
