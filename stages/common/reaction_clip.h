#pragma once
// Child animations without a hit area that end their parent's frame: a reaction clip plays its
// parent on at its last scripted frame; a refusal clip sends its character back to frame 1 and stops it
// (or, as a reaction that sets its parent on its next state, to a label).
#include <map>
#include <string>

#include "platform/behaviour.h"

namespace game {

// Reaction clip (the tiny monkeys' wave and jump, the robot standing up).
rt::Behaviour reactionClip(int endFrame);

struct RefusalClip {
    std::map<int, std::string> sounds{};  // own frame -> sound
    int endFrame = 1;                     // the character to frame 1, stopped
    int toCharacter = 1;                  // parent steps to the character (2 inside a head clip)
    std::string label{};                  // the character to this label instead of frame 1, stopped
};

rt::Behaviour refusalClip(const RefusalClip& p);

}  // namespace game
