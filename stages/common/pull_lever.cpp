/*
 * The lever's timeline runs from taking the item to the fitted stop, then through the pull sound
 * and the code check to the return frame.
 */
#include "stages/common/pull_lever.h"

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour pullLever(const StageConventions& s, const PullLever& p) {
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    b.frame(p.take.frame, handlerItemStep(s.flags, p.take, p.toContainer));
    b.frame(p.fittedFrame, [p](rt::Clip& c) {
        c.stop();
        if (!p.fittedSound.empty()) c.playSound(p.fittedSound);
        if (p.pullHitArea.empty()) return;
        arm(c, p.pullHitArea, p.pullEvent, handlerFor(p.pullHitArea), [](rt::Clip& self) { self.play(); });
    });
    b.frame(p.pullSoundFrame, [p](rt::Clip& c) { c.playSound(p.pullSound); });
    addCheck(b, s, p.check, p.toContainer);
    // Going back runs the fitted frame's code again, which repeats its sound and arms the pull
    // anew.
    b.frame(p.returnFrame, [p](rt::Clip& c) { c.gotoAndStop(p.fittedFrame); });
    return b;
}

}  // namespace game
