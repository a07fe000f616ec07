#include "stages/common/two_step_target.h"

namespace game {

rt::Behaviour twoStepTarget(const TwoStepTarget& p) {
    rt::Behaviour b;
    for (const HandlerItemStep& s : p.steps) addFrame(b, s.frame, handlerItemStep(s, p.toContainer));
    for (const FrameSound& s : p.run) addFrame(b, s.frame, [s](rt::Clip& c) { c.playSound(s.sound); });
    addFrame(b, p.stopFrame, [](rt::Clip& c) { c.stop(); });
    return b;
}

}  // namespace game
