#include "stages/common/fitted_lever.h"

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour fittedLever(const StageConventions& s, const FittedLever& p) {
    const Guard guard = p.guard.value_or(s.guard);
    const FlagsOn flags = s.flags;
    const Fit fit = p.fit;
    auto playOn = [guard, to = p.toContainer](rt::Clip& self) {
        if (guardLets(guard, self, to)) self.play();
    };
    auto fitted = [fit, flags, to = p.toContainer](rt::Clip& c) {
        StageReach reach{c, to, flags};
        if (!reach.isTrue(fit.flag)) return false;
        reach.take(fit.icon, fit.iconFirst, fit.clearFlag ? fit.flag : std::string());
        if (fit.plays)
            c.gotoAndPlay(fit.label);
        else
            c.gotoAndStop(fit.label);
        return true;
    };
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    b.frame(1, [fit, playOn](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", fit.event, "playNow", playOn);
    });
    b.frame(2, [fit, fitted](rt::Clip& c) {
        if (!fit.testSound.empty() && !fit.soundAfterTest) c.playSound(fit.testSound);
        fitted(c);
        if (!fit.testSound.empty() && fit.soundAfterTest) c.playSound(fit.testSound);
    });
    if (fit.lateTest > 0)
        b.frame(fit.lateTest, [fitted](rt::Clip& c) {
            if (!fitted(c)) c.gotoAndStop(1);
        });
    const Pull pull = p.pull;
    auto armPull = [pull, playOn](rt::Clip& c) { arm(c, pull.hitArea, pull.event, handlerFor(pull.hitArea), playOn); };
    b.at(fit.label, [pull, armPull](rt::Clip& c) {
        c.stop();
        if (!pull.sound.empty()) c.playSound(pull.sound);
        armPull(c);
    });
    for (int f : pull.frames) b.frame(f, armPull);
    addCheck(b, s, p.check, p.toContainer);
    if (pull.back > 0) b.frame(pull.back, [label = fit.label](rt::Clip& c) { c.gotoAndStop(label); });
    addRun(b, p.run);
    return b;
}

}  // namespace game
