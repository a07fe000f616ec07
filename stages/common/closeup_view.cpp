#include "stages/common/closeup_view.h"

#include "kit/arm.h"
#include "stages/common/conventions.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour closeupPanel(const CloseupPanel& params) {
    const Shared<CloseupPanel> p = share(params);
    rt::Behaviour b;
    reachesContainer(b, 1);
    const std::string handler = p->event == rt::Pointer::Press ? "pressNow" : handlerFor(p->hitArea);
    b.frame(1, [p, handler](rt::Clip& c) {
        c.stop();
        arm(c, p->hitArea, p->event, handler, [p](rt::Clip& self) {
            if (!guardLets(p->guard, self, 1)) return;
            rt::Clip& container = self.up(1);
            if (!p->returnLabel.empty()) {
                if (p->playOnReturn)
                    container.gotoAndPlay(p->returnLabel);
                else
                    container.gotoAndStop(p->returnLabel);
            } else if (p->playOnReturn) {
                container.gotoAndPlay(p->returnFrame);
            } else {
                container.gotoAndStop(p->returnFrame);
            }
        });
    });
    if (!p->check) return b;
    const Shared<PanelCheck> k = share(*p->check);
    if (!k->hitArea.empty())
        b.frame(1, [k](rt::Clip& c) {
            arm(c, k->hitArea, rt::Pointer::Release, handlerFor(k->hitArea), [k](rt::Clip& self) {
                self.play();
                if (k->pressLook) self.at(k->hitArea).play();
                if (!k->sound.empty()) self.playSound(k->sound);
            });
        });
    // Panels check from stage 16 on, whose stages all keep their flags on the scene container.
    addCheck(b, kFlagsOnContainer, k->check, 1);
    return b;
}

rt::Behaviour viewOpener(const ViewOpener& params) {
    const Shared<ViewOpener> p = share(params);
    rt::Behaviour b;
    reachesContainer(b, p->toContainer);
    auto open = [p](rt::Clip& self) {
        if (p->playOnOpen)
            self.up(p->toContainer).gotoAndPlay(p->view);
        else
            self.up(p->toContainer).gotoAndStop(p->view);
    };
    if (p->waitFrame != 1) b.frame(1, [](rt::Clip& c) { c.stop(); });
    b.frame(p->waitFrame, [p, open](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p, open](rt::Clip& self) {
            if (!guardLets(p->guard, self, p->toContainer)) return;
            if (p->openFrame > 0)
                self.play();
            else
                open(self);
        });
    });
    if (p->openFrame > 0) b.frame(p->openFrame, open);
    addRun(b, p->run);
    return b;
}

}  // namespace game
