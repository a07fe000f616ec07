#include "stages/common/wanting_character.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour wantingCharacter(const WantingCharacter& p) {
    rt::Behaviour b;
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p](rt::Clip& self) {
            if (guardLets(p.guard, self.up(p.toContainer))) self.play();
        });
    });
    b.frame(2, [p](rt::Clip& c) {
        c.stop();
        if (!p.testSound.empty()) c.playSound(p.testSound);
        rt::Clip& container = c.up(p.toContainer);
        rt::Clip& holder = flagHolder(p.on, container);
        if (!holder.isTrue(p.flag) || (!p.doneFlag.empty() && !holder.isTrue(p.doneFlag))) {
            if (p.backOnRefusal) c.gotoAndStop(1);
            return;
        }
        takeHeldItem(container, p.icon, p.iconFirst, "");
        if (p.clearFlag) holder.set(p.flag, false);
        if (p.playsParent)
            c.up(1).play();
        else if (!p.successLabel.empty())
            p.successPlays ? c.gotoAndPlay(p.successLabel) : c.gotoAndStop(p.successLabel);
        else
            p.successPlays ? c.gotoAndPlay(p.successFrame) : c.gotoAndStop(p.successFrame);
    });
    addRun(b, p.run);
    GoalFinale finale = p.finale;
    finale.toRoot = p.toContainer + 1;
    addFinale(b, finale);
    return b;
}

}  // namespace game
