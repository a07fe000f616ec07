/*
 * Two clips that step each other through a flag kept on the stage. The anvil raises it on frame 2
 * and waits there; the striker reads it at every blow and, finding it true, plays the anvil on and
 * stops itself. The anvil's done frame then clears the flag and moves the striker's holder on.
 */
#include "stages/common/machine_chain.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour anvil(const StageConventions& s, const Anvil& p) {
    const FlagsOn flags = s.flags;
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    const int steps = stepsToFlags(flags, p.toContainer);
    b.declares(rt::MemberMark{.frame = 2, .steps = steps, .member = p.chainFlag, .value = true});
    if (p.doneFrame > 0) b.declares(rt::MemberMark{.frame = p.doneFrame, .steps = steps, .member = p.chainFlag, .value = false});
    const HandlerItemStep take{.frame = 1, .flag = p.itemFlag, .icon = p.itemIcon, .toFrame = p.takeStops ? 2 : 0};
    b.frame(1, handlerItemStep(flags, take, p.toContainer));
    b.frame(2, [p, flags](rt::Clip& c) {
        c.stop();
        StageReach{c, p.toContainer, flags}.set(p.chainFlag, true);
        c.playSound(p.placedSound);
    });
    if (p.crackFrame > 0) b.frame(p.crackFrame, [p](rt::Clip& c) { c.playSound(p.crackSound); });
    if (p.doneFrame <= 0) return b;
    // The flag falls while the anvil stands here, since another blow that found it true would play
    // the anvil on into the next frame, which gives the item.
    b.frame(p.doneFrame, [p, flags](rt::Clip& c) {
        c.stop();
        StageReach{c, p.toContainer, flags}.set(p.chainFlag, false);
        c.up(1).at(p.striker).gotoAndStop(p.strikerDone);
        armPlayOn(c, "playnowbutton2", "playNow2");
    });
    b.frame(p.doneFrame + 1, [p](rt::Clip& c) {
        c.stop();
        StageReach reach{c, p.toContainer};
        reach.showIcon(p.giveIcon);
        reach.flashInventory();
    });
    return b;
}

rt::Behaviour striker(const StageConventions& s, const Striker& p) {
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    b.frame(p.swingFrame, [p](rt::Clip& c) { c.playSound(p.swingSound); });
    b.frame(p.blowFrame, [p, flags = s.flags](rt::Clip& c) {
        // With no item waiting the swing simply runs on to `loopEnd` and starts over.
        if (!StageReach{c, p.toContainer, flags}.isTrue(p.chainFlag)) return;
        c.up(p.toAnvilHolder).at(p.anvil).play();
        c.stop();
    });
    b.frame(p.loopEnd, [](rt::Clip& c) {
        c.up(1).gotoAndStop(1);
        // The holder stays stopped on its frame 1 while the striker itself keeps running.
        c.play();
    });
    return b;
}

rt::Behaviour holderSettle(int frame, const std::string& label) {
    return rt::Behaviour{}.frame(frame, [label](rt::Clip& c) { c.up(1).gotoAndStop(label); });
}

}  // namespace game
