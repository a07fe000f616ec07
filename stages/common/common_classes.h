#pragma once
// The stage classes that many stages place by the same symbol (the inventory flash, the tiny
// monkeys' wave and jump, the plain tiny monkeys, the arrow to room 2, the shared item icons), bound
// once for every stage.
#include "platform/behaviour.h"

namespace game {

void registerCommonStageClasses(rt::Registry& r);

}  // namespace game
