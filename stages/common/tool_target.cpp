#include "stages/common/tool_target.h"

#include "kit/arm.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour toolTarget(const StageConventions& s, const ToolTarget& p) {
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    b.frame(1, [](rt::Clip& c) {
        c.stop();
        armPlayOn(c);
    });
    // The test frame does not stop: without the tool the clip shakes on through its failure run.
    b.frame(2, [p, flags = s.flags](rt::Clip& c) {
        c.playSound(p.testSound);
        StageReach reach{c, p.toContainer, flags};
        if (!reach.isTrue(p.flag)) return;
        reach.showIcon(p.toolIcon);
        reach.closeInventory();
        reach.set(p.flag, false);
        c.gotoAndPlay(p.cutLabel);
    });
    b.frame(p.failEnd, [](rt::Clip& c) { c.gotoAndStop(1); });
    b.frame(p.swingFrame, [p](rt::Clip& c) { c.playSound(p.swingSound); });
    b.frame(p.cutFrame, [](rt::Clip& c) { c.stop(); });
    if (p.exchange) {
        const Exchange x = *p.exchange;
        b.frame(p.cutFrame, [x](rt::Clip& c) {
            armPlayOn(c, x.hitArea, handlerFor(x.hitArea));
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
