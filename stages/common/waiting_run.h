#pragma once
// A run that waits for a stage flag: created, it plays into its waiting frame, which stops there until
// another clip sets it going, or goes on at once to its loop when the flag is already true; its last
// frame goes back to the loop, so once started it repeats from there. A child of the scene container
// that some room frames show: each time one shows it anew it starts again from frame 1.
#include <string>

#include "platform/behaviour.h"

namespace game {

struct WaitingRun {
    int waitFrame = 2;
    std::string flag{};       // on the scene container, `toContainer` parent steps up
    std::string loopLabel = "loop";
    int lastFrame = 0;        // goes to `loopLabel` and plays
    int toContainer = 1;
};

rt::Behaviour waitingRun(const WaitingRun& p);

}  // namespace game
