/*
 * Puts an item handler on each step's frame, reading flags where the stage keeps them, then adds
 * the closing run.
 */
#include "stages/common/two_step_target.h"

#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour twoStepTarget(const StageConventions& s, const TwoStepTarget& p) {
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    for (const HandlerItemStep& step : p.steps) b.frame(step.frame, handlerItemStep(s.flags, step, p.toContainer));
    addRun(b, p.run);
    return b;
}

}  // namespace game
