#pragma once
// A driven clip: an animation without a hit area that another clip starts by playing it; it plays
// its sounds on the way and stops on its last scripted frame.
#include <map>
#include <string>

#include "platform/behaviour.h"

namespace game {

struct DrivenClip {
    bool waitOnFrame1 = true;             // frame 1 stops it until played; false: plays when shown
    std::map<int, std::string> sounds{};  // own frame -> sound
    int stopFrame = 1;
};

rt::Behaviour drivenClip(const DrivenClip& p);

}  // namespace game
