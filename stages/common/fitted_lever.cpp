#include "stages/common/fitted_lever.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour fittedLever(const FittedLever& p) {
    rt::Behaviour b;
    auto soundOf = [&p](int f) {
        auto it = p.sounds.find(f);
        return it == p.sounds.end() ? std::string{} : it->second;
    };
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p](rt::Clip& self) {
            if (guardLets(p.guard, self.up(p.toContainer))) self.play();
        });
    });
    // The test frame plays on into the failure run unless the item is there.
    b.frame(2, [p](rt::Clip& c) {
        c.playSound(p.testSound);
        rt::Clip& root = c.up(p.toContainer + 1);
        if (!root.isTrue(p.flag)) return;
        takeItem(c, p.toContainer, p.icon);
        if (p.clearFlag) root.set(p.flag, false);
        c.gotoAndStop(p.fittedLabel);
    });
    b.frame(p.failEnd, [](rt::Clip& c) { c.gotoAndStop(1); });
    b.at(p.fittedLabel, [p](rt::Clip& c) {
        c.stop();
        if (!p.fittedSound.empty()) c.playSound(p.fittedSound);
        arm(c, "playnowbutton2", p.pull, "playNow2", [p](rt::Clip& self) {
            if (guardLets(p.guard, self.up(p.toContainer))) self.play();
        });
    });
    for (const auto& [f, sound] : p.sounds)
        if (f != p.checkFrame && f != p.openFrame) b.frame(f, [sound](rt::Clip& c) { c.playSound(sound); });
    b.frame(p.checkFrame, [p, sound = soundOf(p.checkFrame)](rt::Clip& c) {
        if (!sound.empty()) c.playSound(sound);
        if (!dialLockOpen(p.lock, c, p.toContainer)) return;  // plays on to the failed-check run
        if (!p.openLabel.empty()) {
            c.gotoAndPlay(p.openLabel);
            return;
        }
        c.stop();
        c.up(1).at(p.sibling).play();
    });
    if (p.failBack > 0) b.frame(p.failBack, [p](rt::Clip& c) { c.gotoAndStop(p.fittedLabel); });
    if (p.openFrame > 0)
        b.frame(p.openFrame, [sound = soundOf(p.openFrame)](rt::Clip& c) {
            c.stop();
            if (!sound.empty()) c.playSound(sound);
        });
    return b;
}

}  // namespace game
