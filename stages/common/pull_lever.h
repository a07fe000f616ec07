#pragma once
// A fitted lever whose item is taken straight in a release handler (no test frame, no failure run):
// once fitted, a press on its pull runs it to a check frame that tests a dial lock; with the right
// code it stops there and opens its target, otherwise it runs on and returns to the fitted frame.
#include <string>

#include "platform/behaviour.h"
#include "stages/common/chain_steps.h"
#include "stages/common/check.h"
#include "stages/common/conventions.h"

namespace game {

struct PullLever {
    HandlerItemStep take{};                  // frame 1
    int fittedFrame = 2;                     // stops; the pull is armed here
    std::string pullHitArea = "playnowbutton2";
    rt::Pointer pullEvent = rt::Pointer::Press;
    int pullSoundFrame = 3;
    std::string pullSound = "lever";
    Check check{};
    int returnFrame = 0;                     // back to the fitted frame after a wrong code
    int toContainer = 2;
};

rt::Behaviour pullLever(const StageConventions& s, const PullLever& p);

}  // namespace game
