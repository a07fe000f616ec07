/*
 * Declares one call that registers stages 5 to 8 in a single registry.
 */
#pragma once
#include "platform/behaviour.h"

namespace game {
void registerStages05_08(rt::Registry& r);
}  // namespace game
