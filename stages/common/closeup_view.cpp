#include "stages/common/closeup_view.h"

#include "kit/arm.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour closeupPanel(const StageConventions& s, const CloseupPanel& p) {
    rt::Behaviour b;
    reachesContainer(b, 1);
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        arm(c, p.close, rt::Pointer::Release, handlerFor(p.close), [p](rt::Clip& self) {
            if (p.playOnReturn)
                gotoAndPlay(self.up(1), p.returnFrame);
            else
                gotoAndStop(self.up(1), p.returnFrame);
        });
    });
    if (!p.check) return b;
    const PanelCheck& k = *p.check;
    if (!k.hitArea.empty())
        b.frame(1, [k](rt::Clip& c) {
            arm(c, k.hitArea, rt::Pointer::Release, handlerFor(k.hitArea), [k](rt::Clip& self) {
                self.play();
                if (k.pressLook) self.at(k.hitArea).play();
                if (!k.sound.empty()) self.playSound(k.sound);
            });
        });
    addCheck(b, s, k.check, 1);
    return b;
}

rt::Behaviour viewOpener(const ViewOpener& p) {
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow",
            [p](rt::Clip& self) { self.up(p.toContainer).gotoAndStop(p.view); });
    });
    addRun(b, p.run);
    return b;
}

}  // namespace game
