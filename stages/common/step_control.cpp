/*
 * Arms a small button that, when clicked, moves another clip. The parent form plays the parent
 * inside the click; the sibling form plays itself into frame 2, and that frame plays the sibling.
 */
#include "stages/common/step_control.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour stepControl(const StepControl& params) {
    const Shared<StepControl> p = share(params);
    rt::Behaviour b;
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        arm(c, p->hitArea, p->event, p->event == rt::Pointer::Press ? "pressNow" : handlerFor(p->hitArea),
            [p](rt::Clip& self) {
                if (p->form == StepForm::Parent)
                    self.up(1).play();
                else
                    self.play();
                if (!p->sound.empty()) self.playSound(p->sound);
                if (p->startsHitArea) self.at(p->hitArea).play();
            });
    });
    // Only the sibling form gets this step, since the parent form has already acted in its
    // handler.
    if (p->form == StepForm::Sibling)
        b.frame(2, [p](rt::Clip& c) { c.up(1).at(p->sibling).play(); });
    return b;
}

}  // namespace game
