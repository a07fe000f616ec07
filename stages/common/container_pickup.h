#pragma once
// Pickups as stages 5 on place them, and the tiny monkey's wave that steps its tiny monkey on.
#include <map>
#include <string>

#include "platform/behaviour.h"

namespace game {

enum class Flash {
    PlayOn,      // circleflash plays on from where it stands
    FromFrame2,  // circleflash goes to frame 2 and plays
};

struct ContainerPickup {
    std::string icon{};                     // shown (frame 2) on the last frame
    int lastFrame = 0;                    // stops here, picked
    Flash flash = Flash::PlayOn;
    std::map<int, std::string> sounds{};    // sounds of the pick run
    int toContainer = 2;
};

rt::Behaviour containerPickup(const ContainerPickup& p);

// A tiny monkey's wave that, on `frame`, steps its tiny monkey (the parent) one frame on.
rt::Behaviour waveStep(int frame);

}  // namespace game
