#include "stages/common/multicode_lock.h"

#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour dialPiece(const DialPiece& p) {
    rt::Behaviour b;
    for (int f = 1; f <= p.positions; ++f) addFrame(b, f, [](rt::Clip& c) { c.stop(); });
    if (p.clickable)
        addFrame(b, 1, [p](rt::Clip& c) {
            arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p](rt::Clip& self) {
                self.play();
                if (!p.press.empty()) self.at(p.press).play();
                if (!p.sound.empty()) self.playSound(p.sound);
            });
        });
    for (const auto& m : p.marks)
        addFrame(b, m.frame, [m, p](rt::Clip& c) { c.up(p.toContainer).set(m.flag, m.value); });
    if (p.wrap > 0) addFrame(b, p.wrap, [](rt::Clip& c) { c.gotoAndStop(1); });
    return b;
}

void openTarget(rt::Clip& self, const Opens& o, int toContainer) {
    rt::Clip& container = self.up(toContainer);
    rt::Clip& start = o.from == From::Container ? container : self.up(1);
    rt::Clip& target = o.path.empty() ? start : start.at(o.path);
    if (o.label.empty())
        target.play();
    else
        target.gotoAndPlay(o.label);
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
    addFrame(b, 1, [armClick](rt::Clip& c) {
        c.stop();
        armClick(c);
    });
    for (int f : p.armFrames) addFrame(b, f, armClick);
    addFrame(b, p.testFrame, [p](rt::Clip& c) {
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
