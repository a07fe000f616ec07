#pragma once
// A fitted lever whose item is taken straight in a release handler (no test frame, no failure run):
// once fitted, a press on its pull runs it to a check frame that tests a dial lock; with the right
// code it stops there and plays a sibling, otherwise it runs on and returns to the fitted frame.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/chain_steps.h"
#include "stages/common/dial_lock.h"

namespace game {

struct PullLever {
    HandlerItemStep take{};                    // frame 1
    int fittedFrame = 2;                     // stops; the pull is armed here
    std::string pullHitArea = "playnowbutton2";
    rt::Pointer pullEvent = rt::Pointer::Press;
    int pullSoundFrame = 3;
    std::string pullSound = "lever";
    int checkFrame = 0;
    DialLock lock{};                         // tested on the check frame
    std::string opens{};                       // sibling played on the right code
    int returnFrame = 0;                     // back to the fitted frame after a wrong code
    int toContainer = 2;
};

rt::Behaviour pullLever(const PullLever& p);

}  // namespace game
