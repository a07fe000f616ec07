#pragma once
// The stage classes that many stages place by the same symbol, bound once for every stage: the
// inventory flash, the tiny monkeys' waves and jump, and the shared tiny monkeys, arrows, item icons,
// pickups, room pieces and code pads (assets/shared/). A stage unit binds only its own classes.
#include "platform/behaviour.h"

namespace game {

void registerCommonStageClasses(rt::Registry& r);

}  // namespace game
