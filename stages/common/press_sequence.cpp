/*
 * The logic clip uses its own frame number as the press counter, and the squares inside it drive
 * it by playing their parent one stop further. Right and wrong squares advance it alike; a wrong
 * one also raises the flag. The frame after the last counting stop reads that flag and goes to the
 * error or the done label.
 */
#include "stages/common/press_sequence.h"

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour pressSequence(const StageConventions& s, const PressSequence& p) {
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    const FlagsOn flags = s.flags;
    // Coming back here after a failure clears the flag too, so each count starts without old wrong
    // marks.
    b.frame(1, [p, flags](rt::Clip& c) {
        c.stop();
        StageReach{c, p.toContainer, flags}.set(p.flag, false);
    });
    // With five presses, frames 2 to 5 hold after presses one to four, and the fifth reaches frame
    // 6, the test.
    for (int f = 2; f <= p.presses; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    b.frame(p.presses + 1, [p, flags](rt::Clip& c) {
        c.stop();
        const rt::Clip& holder = StageReach{c, p.toContainer, flags}.holder();
        if (holder.isTrue(p.flag))
            c.gotoAndStop(p.errorLabel);
        else if (holder.isFalse(p.flag))
            c.gotoAndStop(p.doneLabel);
    });
    b.at(p.errorLabel, [p](rt::Clip& c) {
        c.stop();
        c.playSound(p.errorSound);
    });
    // With the defaults, a press that plays the clip on from 14 passes 15 and is sent back to 14
    // by frame 16.
    b.frame(p.holdFrame, [to = p.holdTo](rt::Clip& c) { c.gotoAndStop(to); });
    // The view and this clip are gone once the container has moved; the chime still plays.
    b.at(p.doneLabel, [p](rt::Clip& c) {
        rt::Clip& container = c.up(p.toContainer);
        container.at(p.target).play();
        container.gotoAndStop(p.returnLabel);
        c.stop();
        c.playSound(p.doneSound);
    });
    return b;
}

rt::Behaviour rightSquare(const std::string& light) {
    rt::Behaviour b;
    b.frame(1, [light](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [light](rt::Clip& self) {
            // The flag is left alone, so a right press cannot undo an earlier wrong one.
            rt::Clip& logic = self.up(1);
            logic.at(light).play();
            logic.play();
        });
    });
    return b;
}

rt::Behaviour wrongSquare(const StageConventions& s, const WrongSquare& params) {
    const Shared<WrongSquare> p = share(params);
    rt::Behaviour b;
    reachesContainer(b, p->toContainer);
    b.frame(1, [p, flags = s.flags](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p, flags](rt::Clip& self) {
            self.play();
            self.up(1).play();
            // The square sits one level below the logic clip, so its default depth is 3 against 2:
            // both must reach the same flag.
            StageReach{self, p->toContainer, flags}.set(p->flag, true);
        });
    });
    b.frame(2, [sound = p->sound](rt::Clip& c) { c.playSound(sound); });
    if (p->runEnd > 0) b.frame(p->runEnd, [](rt::Clip& c) { c.gotoAndStop(1); });
    return b;
}

}  // namespace game
