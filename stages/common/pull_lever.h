#pragma once
// A fitted lever whose item is taken straight in a release handler (no test frame, no failure run):
// once fitted, a press on its pull runs it to a check frame that tests a dial lock; with the right
// code it stops there and opens its target, otherwise it runs on and returns to the fitted frame.
// The pull is the lever's own second hit area, or a step control placed on its fitted frame that
// plays it on (the pull control): then the lever arms nothing there.
#include <string>

#include "platform/behaviour.h"
#include "stages/common/chain_steps.h"
#include "stages/common/check.h"
#include "stages/common/conventions.h"

namespace game {

struct PullLever {
    HandlerItemStep take{};                  // frame 1
    int fittedFrame = 2;                     // stops; the pull is armed here
    std::string fittedSound{};               // played on every entry into the fitted frame
    std::string pullHitArea = "playnowbutton2";  // empty: a child step control pulls it
    rt::Pointer pullEvent = rt::Pointer::Press;
    int pullSoundFrame = 3;
    std::string pullSound = "lever";
    Check check{};
    int returnFrame = 0;                     // back to the fitted frame after a wrong code
    int toContainer = 2;
};

rt::Behaviour pullLever(const StageConventions& s, const PullLever& p);

}  // namespace game
