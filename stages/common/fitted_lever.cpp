/*
 * Builds a lever that must be fitted before it can be pulled. Frame 1 waits for a click, frame 2
 * tests for the item, and a successful fit jumps to the label where the pull is armed. The pull
 * then leads to the check added by `addCheck`.
 */
#include "stages/common/fitted_lever.h"

#include "platform/clip.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour fittedLever(const StageConventions& s, const FittedLever& p) {
    const Guard guard = p.guard.value_or(s.guard);
    const FlagsOn flags = s.flags;
    const int to = p.toContainer;
    const Shared<Fit> fit = share(p.fit);
    // Returns false without touching the clip when the item isn't held, so each caller decides
    // what a miss means.
    auto fitted = [fit, flags, to](rt::Clip& c) {
        const StageReach reach{c, to, flags};
        if (!holds(reach, fit->take)) return false;
        take(reach, fit->take);
        if (fit->plays)
            c.gotoAndPlay(fit->label);
        else
            c.gotoAndStop(fit->label);
        return true;
    };
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    b.frame(1, [event = fit->event, guard, to](rt::Clip& c) {
        c.stop();
        armGuarded(c, guard, to, "playnowbutton", event);
    });
    b.frame(2, [fit, fitted](rt::Clip& c) {
        fit->testSound.before(c);
        // The result is dropped on purpose: after a miss the clip simply plays on, to the late
        // test if there is one.
        fitted(c);
        fit->testSound.after(c);
    });
    if (fit->lateTest > 0)
        b.frame(fit->lateTest, [fitted](rt::Clip& c) {
            if (!fitted(c)) c.gotoAndStop(1);
        });
    const Shared<Pull> pull = share(p.pull);
    auto armPull = [pull, guard, to](rt::Clip& c) { armGuarded(c, guard, to, pull->hitArea, pull->event); };
    // Bound by label, the same one the fit and a failed pull jump to, so both arrive with the pull
    // armed.
    b.at(fit->label, [pull, armPull](rt::Clip& c) {
        c.stop();
        if (!pull->sound.empty()) c.playSound(pull->sound);
        armPull(c);
    });
    for (int f : pull->frames) b.frame(f, armPull);
    addCheck(b, s, p.check, p.toContainer);
    if (pull->back > 0) b.frame(pull->back, [label = fit->label](rt::Clip& c) { c.gotoAndStop(label); });
    addRun(b, p.run);
    return b;
}

}  // namespace game
