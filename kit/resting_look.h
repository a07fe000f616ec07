#pragma once
// A look clip: each of its frames rests, and those named sound as they are entered.
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace game {

// A sound a look frame plays as it is entered; with a member, the frame also keeps the sound's name there.
struct LookSound {
    int frame;
    std::string sound;
    std::string member = "";
};

rt::Behaviour restingLook(int frames, std::vector<LookSound> sounds = {});

}  // namespace game
