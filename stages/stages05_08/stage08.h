/*
 * Declares the call that binds stage 8's behaviours by name into the caller's registry.
 */
#pragma once
#include "platform/behaviour.h"

namespace game {
void registerStage08(rt::Registry& r);
}  // namespace game
