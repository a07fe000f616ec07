#pragma once
// A check button: pressed, it plays to a check frame that tests a dial lock. With the code it stops
// there and plays a sibling; otherwise it runs on through its last frame back to frame 1.
#include <map>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/dial_lock.h"
#include "stages/common/guard.h"

namespace game {

struct CheckButton {
    rt::Pointer input = rt::Pointer::Press;
    std::map<int, std::string> sounds{};  // by frame
    int checkFrame = 0;
    DialLock lock{};
    std::string sibling{};                // played on success
    Guard guard = Guard::GameRoot;
    int toContainer = 2;
};

rt::Behaviour checkButton(const CheckButton& p);

}  // namespace game
