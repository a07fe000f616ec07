#pragma once
// How a target takes an item: the item's icon back to its empty frame and the stage inventory to
// frame 1 (which clears every held-item flag the inventory lists), in that order or the other.
#include <string>

#include "platform/clip.h"

namespace game {

// Empties `icon` and closes the inventory of `container` (in the order given), then sets
// `clearFlag` false on the container if it is not empty.
void takeHeldItem(rt::Clip& container, const std::string& icon, bool iconFirst, const std::string& clearFlag);

// The icon first; `self` lies `toContainer` parent steps below the scene container.
inline void takeItem(rt::Clip& self, int toContainer, const std::string& icon) {
    takeHeldItem(self.up(toContainer), icon, true, "");
}

}  // namespace game
