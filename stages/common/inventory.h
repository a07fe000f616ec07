#pragma once
// The stage inventory `inventoryg` (frame 1 closed, 2 open, 3 item held) and its flash `circleflash`.
// Frame 1 clears every held-item flag the stage lists, where the stage keeps them, so a full close, or a
// target sending it back, always drops the selection. How it opens and closes, and which of the two the
// guard holds, is the stage's (conventions.h).
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

struct StageInventory {
    std::vector<std::string> heldFlags{};  // set false by frame 1, in this order
};

rt::Behaviour stageInventory(const StageConventions& s, const StageInventory& p);

// The inventory flash: frame 1 idle and stopped; frame 2 plays `ding2` and runs on through the flash
// back to frame 1. Sending it to frame 2 and playing restarts a flash under way.
rt::Behaviour inventoryFlash();

}  // namespace game
