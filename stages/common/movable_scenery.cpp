/*
 * Builds a clip that waits on frame 1 for a permitted click, then runs on to either a resting
 * frame or a way back.
 */
#include "stages/common/movable_scenery.h"

#include "kit/arm.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour movableScenery(const StageConventions& s, const MovableScenery& params) {
    const Shared<MovableScenery> p = share(params);
    const Guard guard = p->guard.value_or(s.guard);
    rt::Behaviour b;
    // Only its guard reaches anything.
    if (guard != Guard::None) reachesContainer(b, p->toContainer);
    b.frame(1, [p, guard](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p, guard](rt::Clip& self) {
            // A refusal returns before anything plays, so the object stays on frame 1 and can be
            // clicked again.
            if (!guardLets(guard, self, p->toContainer)) return;
            self.play();
            if (!p->clickSound.empty()) self.playSound(p->clickSound);
        });
    });
    if (!p->sound.empty()) b.frame(2, [sound = p->sound](rt::Clip& c) { c.playSound(sound); });
    if (p->stopFrame > 0) b.frame(p->stopFrame, [](rt::Clip& c) { c.stop(); });
    // Landing on frame 1 again is what makes the object ready for another click.
    if (p->backFrame > 0) b.frame(p->backFrame, [](rt::Clip& c) { c.gotoAndStop(1); });
    return b;
}

}  // namespace game
