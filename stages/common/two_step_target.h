#pragma once
// A two-step item target whose item tests sit in its release handlers: each waiting frame takes one
// item and plays on, so a click without the item does nothing at all; the last item starts a run.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/chain_steps.h"

namespace game {

struct FrameSound {
    int frame = 0;
    std::string sound{};
};

struct TwoStepTarget {
    std::vector<HandlerItemStep> steps{};  // the waiting frames, in order
    std::vector<FrameSound> run{};         // sounds of the run after the last item
    int stopFrame = 0;                   // the run ends here, stopped
    int toContainer = 2;
};

rt::Behaviour twoStepTarget(const TwoStepTarget& p);

}  // namespace game
