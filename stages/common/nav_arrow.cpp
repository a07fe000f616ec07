/*
 * Each arrow is a stopped clip whose release passes the guard, then moves the container, with the
 * step sound and the ride placed before or after that move by their own switches. The table binder
 * builds plain arrows through the same function.
 */
#include "stages/common/nav_arrow.h"

#include "kit/arm.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

namespace {

void setOff(rt::Clip& container, const ArrowRide& ride) {
    if (!ride.clip.empty()) container.at(ride.clip).gotoAndPlay(ride.frame);
}

}  // namespace

rt::Behaviour navArrow(const StageConventions& s, const NavArrow& params) {
    // The frame and click code runs after this function has returned, so it holds the shared
    // parameters and not the reference.
    const Shared<NavArrow> p = share(params);
    rt::Behaviour b;
    reachesContainer(b, p->toContainer);
    b.declares(rt::RoomExit{.steps = p->toContainer, .frame = p->target, .label = p->targetLabel});
    return b.frame(1, [p, guard = p->guard.value_or(s.guard)](rt::Clip& c) {
        c.stop();
        if (p->soundOnShow && !p->stepSound.empty()) c.playSound(p->stepSound);
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p, guard](rt::Clip& self) {
            if (!guardLets(guard, self, p->toContainer)) return;
            if (p->soundFirst && !p->stepSound.empty()) self.playSound(p->stepSound);
            rt::Clip& container = self.up(p->toContainer);
            // The ride's path is looked up at the moment of the call: before the move it is found
            // in the room being left, after it in the room arrived at.
            if (p->ride.beforeMove) setOff(container, p->ride);
            if (p->targetLabel.empty())
                container.gotoAndStop(p->target);
            else
                container.gotoAndStop(p->targetLabel);
            if (!p->ride.beforeMove) setOff(container, p->ride);
            // The arrow may have left with the room it stood in; the container stays.
            if (!p->soundFirst && !p->stepSound.empty()) container.playSound(p->stepSound);
        });
    });
}

void bindArrows(rt::Registry& r, const StageConventions& s, std::initializer_list<LabelArrow> arrows) {
    // The table gives no guard, so these arrows take the stage's own.
    for (const LabelArrow& a : arrows)
        r.bind(a.symbol, navArrow(s, {.targetLabel = a.label, .toContainer = a.toContainer, .stepSound = a.stepSound}));
}

}  // namespace game
