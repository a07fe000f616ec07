#pragma once
// The stage inventory of stages 5 on: frame 1 closed (clears the held-item flags on the container),
// 2 open, 3 item held. Closing steps back one frame, so an item stays selected until a full close.
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace game {

enum class InventoryOpen { StepOn, GotoOpen };

struct ContainerInventory {
    std::vector<std::string> heldFlags{};  // set false on the container by frame 1, in this order
    InventoryOpen open = InventoryOpen::StepOn;
    bool guardOpen = false;              // open acts only while the container's guard is open
    bool guardClose = false;
};

rt::Behaviour containerInventory(const ContainerInventory& p);

}  // namespace game
