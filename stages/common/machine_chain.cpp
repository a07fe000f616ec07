#include "stages/common/machine_chain.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour anvil(const Anvil& p) {
    rt::Behaviour b;
    b.frame(1, handlerItemStep({.frame = 1, .flag = p.itemFlag, .icon = p.itemIcon}, p.toContainer));
    b.frame(2, [p](rt::Clip& c) {
        c.stop();
        StageReach{c, p.toContainer}.root().set(p.chainFlag, true);
        c.playSound(p.placedSound);
    });
    b.frame(p.crackFrame, [p](rt::Clip& c) { c.playSound(p.crackSound); });
    b.frame(p.doneFrame, [p](rt::Clip& c) {
        c.stop();
        StageReach{c, p.toContainer}.root().set(p.chainFlag, false);
        c.up(1).at(p.striker).gotoAndStop(p.strikerDone);
        arm(c, "playnowbutton2", rt::Pointer::Release, "playNow2", [](rt::Clip& self) { self.play(); });
    });
    b.frame(p.doneFrame + 1, [p](rt::Clip& c) {
        c.stop();
        StageReach reach{c, p.toContainer};
        reach.showIcon(p.giveIcon);
        reach.flashInventory();
    });
    return b;
}

rt::Behaviour striker(const Striker& p) {
    rt::Behaviour b;
    b.frame(p.swingFrame, [p](rt::Clip& c) { c.playSound(p.swingSound); });
    b.frame(p.blowFrame, [p](rt::Clip& c) {
        if (!c.up(p.toRoot).isTrue(p.chainFlag)) return;
        c.up(p.toAnvilHolder).at(p.anvil).play();
        c.stop();
    });
    b.frame(p.loopEnd, [](rt::Clip& c) {
        c.up(1).gotoAndStop(1);
        c.play();
    });
    return b;
}

rt::Behaviour holderSettle(int frame, const std::string& label) {
    return rt::Behaviour{}.frame(frame, [label](rt::Clip& c) { c.up(1).gotoAndStop(label); });
}

}  // namespace game
