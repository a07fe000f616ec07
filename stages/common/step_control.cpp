#include "stages/common/step_control.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour stepControl(const StepControl& p) {
    rt::Behaviour b;
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", p.event, p.event == rt::Pointer::Press ? "pressNow" : "playNow",
            [p](rt::Clip& self) {
                if (p.form == StepForm::Parent)
                    self.up(1).play();
                else
                    self.play();
                if (!p.sound.empty()) self.playSound(p.sound);
                if (p.startsHitArea) self.at("playnowbutton").play();
            });
    });
    if (p.form == StepForm::Sibling)
        b.frame(2, [p](rt::Clip& c) { c.up(1).at(p.sibling).play(); });
    return b;
}

}  // namespace game
