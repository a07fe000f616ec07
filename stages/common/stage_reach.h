#pragma once
// How a target takes an item in stages 1 to 4: the item's icon back to its empty frame, then the
// stage inventory to frame 1 (which clears every held-item flag of the stage).
#include <string>

#include "platform/clip.h"

namespace game {

// `self` lies `toContainer` parent steps below the scene container.
void takeItem(rt::Clip& self, int toContainer, const std::string& icon);

}  // namespace game
