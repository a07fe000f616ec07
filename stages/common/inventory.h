#pragma once
// The stage inventory `inventoryg` of stages 1 to 4 (frame 1 closed, 2 open, 3 item held) and its
// flash `circleflash`. Frame 1 clears every held-item flag of the stage on GameRoot, so closing the
// inventory, or a target sending it back, always drops the selection.
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace game {

struct StageInventory {
    std::vector<std::string> heldFlags{};  // set false on GameRoot by frame 1, in this order
    std::string openSound = "pop";         // played on entering frames 2 and 3
};

rt::Behaviour stageInventory(const StageInventory& p);

// The inventory flash: frame 1 idle and stopped; frame 2 plays `ding2` and runs on through the flash
// back to frame 1. Sending it to frame 2 and playing restarts a flash under way.
rt::Behaviour inventoryFlash();

}  // namespace game
