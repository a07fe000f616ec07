#pragma once
// The pickups that several stages place, bound once: the key, lever, coin, hat, knob, sword and mask
// pickups of the shared kinds. Each reaches the scene container a fixed number of steps up, so it serves
// any stage that places it at that depth and shows that stage's icon of its item.
#include "platform/behaviour.h"

namespace game {

void bindSharedPickups(rt::Registry& r);

}  // namespace game
