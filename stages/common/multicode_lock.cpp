/*
 * A click runs the button to its test frame, which compares the container's flags with the code
 * and, when right, stops and opens the target.
 */
#include "stages/common/multicode_lock.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

void openTarget(rt::Clip& self, const Opens& o, int toContainer) {
    rt::Clip& container = self.up(toContainer);
    // With `toContainer` 2 the parent is one step up and the container two; with 1 both are the
    // same clip.
    rt::Clip& start = o.from == From::Container ? container : self.up(1);
    rt::Clip& target = o.path.empty() ? start : start.at(o.path);
    if (o.label.empty())
        target.play();
    else
        target.gotoAndPlay(o.label);
    // The container moves last, because the room it leaves may take the target or this clip with
    // it.
    if (o.containerFrame > 0) container.gotoAndStop(o.containerFrame);
}

rt::Behaviour codeCheck(const CodeCheck& p) {
    rt::Behaviour b;
    auto armClick = [p](rt::Clip& c) {
        arm(c, "playnowbutton", p.event, p.event == rt::Pointer::Press ? "pressNow" : "playNow",
            [p](rt::Clip& self) {
                self.play();
                if (!p.press.empty()) self.at(p.press).play();
                if (!p.clickSound.empty()) self.playSound(p.clickSound);
            });
    };
    b.frame(1, [armClick](rt::Clip& c) {
        c.stop();
        armClick(c);
    });
    for (int f : p.armFrames) b.frame(f, armClick);
    b.frame(p.testFrame, [p](rt::Clip& c) {
        if (codeRight(c.up(p.toContainer), p.flags)) {
            c.stop();
            openTarget(c, p.opens, p.toContainer);
        }
        if (!p.testSound.empty()) c.playSound(p.testSound);
    });
    addRun(b, p.run);
    return b;
}

}  // namespace game
