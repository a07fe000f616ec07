#pragma once
// Child animations without a hit area that end their parent's frame: a reaction clip plays its
// parent on at its last scripted frame; a refusal clip sends its parent back to frame 1 and stops it.
#include <map>
#include <string>

#include "platform/behaviour.h"

namespace game {

// Reaction clip (the tiny monkeys' wave and jump, the robot standing up).
rt::Behaviour reactionClip(int endFrame);

struct RefusalClip {
    std::map<int, std::string> sounds{};  // own frame -> sound
    int endFrame = 1;                     // parent to frame 1, stopped
};

rt::Behaviour refusalClip(const RefusalClip& p);

}  // namespace game
