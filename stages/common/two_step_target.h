#pragma once
// A two-step item target whose item tests sit in its release handlers: each waiting frame takes one
// item and plays on, so a click without the item does nothing at all; the last item starts a run.
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/chain_steps.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"

namespace game {

struct TwoStepTarget {
    std::vector<HandlerItemStep> steps{};  // the waiting frames, in order
    Run run{};                             // the run after the last item: its sounds and its last stop
    int toContainer = 2;
};

rt::Behaviour twoStepTarget(const StageConventions& s, const TwoStepTarget& p);

}  // namespace game
