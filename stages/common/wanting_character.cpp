#include "stages/common/wanting_character.h"

#include "kit/arm.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour wantingCharacter(const StageConventions& s, const WantingCharacter& p) {
    const Guard guard = p.guard.value_or(s.guard);
    const FlagsOn flags = s.flags;
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    b.frame(1, [p, guard](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p, guard](rt::Clip& self) {
            if (guardLets(guard, self, p.toContainer)) self.play();
        });
    });
    b.frame(2, [p, flags](rt::Clip& c) {
        c.stop();
        if (!p.testSound.empty()) c.playSound(p.testSound);
        StageReach reach{c, p.toContainer, flags};
        if (!reach.isTrue(p.flag) || (!p.doneFlag.empty() && !reach.isTrue(p.doneFlag))) {
            if (p.backOnRefusal) c.gotoAndStop(1);
            return;
        }
        for (const Drive& d : p.drives) drive(c, d);
        if (!p.setsFlag.empty()) reach.set(p.setsFlag, true);
        reach.take(p.icon, p.iconFirst, p.clearFlag ? p.flag : std::string());
        if (p.playsParent && p.parentFrame > 0)
            c.up(1).gotoAndPlay(p.parentFrame);
        else if (p.playsParent)
            c.up(1).play();
        else if (p.playsOn)
            c.play();
        else if (!p.successLabel.empty())
            p.successPlays ? c.gotoAndPlay(p.successLabel) : c.gotoAndStop(p.successLabel);
        else
            p.successPlays ? c.gotoAndPlay(p.successFrame) : c.gotoAndStop(p.successFrame);
    });
    addRun(b, p.run);
    addGive(b, p.give, p.toContainer);
    GoalFinale finale = p.finale;
    finale.toRoot = p.toContainer + 1;
    addFinale(b, finale);
    return b;
}

}  // namespace game
