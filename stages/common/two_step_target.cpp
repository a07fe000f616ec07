#include "stages/common/two_step_target.h"

namespace game {

rt::Behaviour twoStepTarget(const TwoStepTarget& p) {
    rt::Behaviour b;
    for (const HandlerItemStep& s : p.steps) b.frame(s.frame, handlerItemStep(s, p.toContainer));
    for (const FrameSound& s : p.run) b.frame(s.frame, [s](rt::Clip& c) { c.playSound(s.sound); });
    b.frame(p.stopFrame, [](rt::Clip& c) { c.stop(); });
    return b;
}

}  // namespace game
