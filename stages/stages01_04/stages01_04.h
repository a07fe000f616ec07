/*
 * Declares the single call that registers the whole first stage group.
 */
#pragma once
#include "platform/behaviour.h"

namespace game {
void registerStages01_04(rt::Registry& r);
}  // namespace game
