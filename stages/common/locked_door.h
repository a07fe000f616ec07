#pragma once
// A locked door: its own click only rattles and comes back; another object opens it by sending it
// to its opening label and playing it. Also the press animation, a piece's feedback child.
#include <string>

#include "platform/behaviour.h"
#include "stages/common/container_run.h"
#include "stages/common/sounds.h"

namespace game {

struct LockedDoor {
    std::string rattle = kRattle;      // frame 2
    int rattleEnd = 10;                // goes back to frame 1 and stops
    Run opening{};                       // the opening run: its sounds and the open frame's stop
};

rt::Behaviour lockedDoor(const LockedDoor& p);

// Frame 1 stops; when its piece plays it, frame 2 plays `sound` and it runs back to frame 1.
rt::Behaviour pressAnimation(const std::string& sound);

}  // namespace game
