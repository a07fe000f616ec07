/*
 * Declares the single call that registers stages 9 to 12 together.
 */
#pragma once
#include "platform/behaviour.h"

namespace game {
void registerStages09_12(rt::Registry& r);
}  // namespace game
