/*
 * Builds a clip that swaps a held item for its success frames. The flag is tested either in the
 * click or on entering frame 1 or 2, and each way uses the same `take` before it jumps. The
 * optional give frame and the run's steps are added after that.
 */
#include "stages/common/container_target.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour containerTarget(const ContainerTarget& p) {
    rt::Behaviour b;
    auto take = [p](rt::Clip& c) {
        takeHeldItem(c.up(p.toContainer), p.icon, p.iconFirst, p.clearFlag ? p.flag : std::string());
    };
    b.frame(1, [p, take](rt::Clip& c) {
        if (p.testAt != TestAt::Frame1) c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p, take](rt::Clip& self) {
            // Here the click only moves the clip on; the test is left to the frame step.
            if (p.testAt != TestAt::Click) {
                self.play();
                return;
            }
            if (!self.up(p.toContainer).isTrue(p.flag)) return;
            take(self);
            self.gotoAndStop(p.successFrame);
        });
    });
    if (p.testAt != TestAt::Click) {
        int testFrame = p.testAt == TestAt::Frame1 ? 1 : 2;
        b.frame(testFrame, [p, take](rt::Clip& c) {
            if (!p.testSound.empty() && !p.soundAfterTest) c.playSound(p.testSound);
            if (c.up(p.toContainer).isTrue(p.flag)) {
                take(c);
                c.gotoAndPlay(p.successLabel);
            }
            // Reached with or without the item, since the jump above doesn't end the step.
            if (!p.testSound.empty() && p.soundAfterTest) c.playSound(p.testSound);
        });
    }
    if (p.give.frame > 0)
        b.frame(p.give.frame, [p](rt::Clip& c) {
            c.stop();
            StageReach reach{c, p.toContainer};
            reach.flashInventory();
            reach.showIcon(p.give.icon);
        });
    addRun(b, p.run);
    return b;
}

}  // namespace game
