#pragma once
#include "platform/behaviour.h"

namespace game {
// inventory_310: GameRoot's drag inventory, which no stage uses; GameRoot hides it on "splash".
rt::Behaviour dragInventoryBehaviour();
}  // namespace game
