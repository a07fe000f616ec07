/*
 * Lets a character be clicked on frame 1 and tests for its item on frame 2. With the item it takes
 * it and goes on as `success` says; without it the clip stays on frame 2 or returns to frame 1.
 */
#include "stages/common/wanting_character.h"

#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour wantingCharacter(const StageConventions& s, const WantingCharacter& params) {
    const Shared<WantingCharacter> p = share(params);
    const Guard guard = p->guard.value_or(s.guard);
    const FlagsOn flags = s.flags;
    rt::Behaviour b;
    reachesContainer(b, p->toContainer);
    b.frame(1, [guard, to = p->toContainer](rt::Clip& c) {
        c.stop();
        armGuarded(c, guard, to);
    });
    b.frame(2, [p, flags](rt::Clip& c) {
        c.stop();
        p->testSound.before(c);
        const StageReach reach{c, p->toContainer, flags};
        if (holds(reach, p->take)) {
            take(reach, p->take);
            succeed(c, p->success);
        } else if (p->backOnRefusal) {
            c.gotoAndStop(1);
        }
        p->testSound.after(c);
    });
    addRun(b, p->run);
    addSuccessFrames(b, p->success, p->toContainer);
    GoalFinale finale = p->finale;
    // Replaces any `toRoot` the caller gave: GameRoot lies one step beyond the container, so
    // `toContainer` 2 gives 3.
    finale.toRoot = p->toContainer + 1;
    addFinale(b, s, finale);
    return b;
}

}  // namespace game
