/*
 * Declares the call that binds stage 5's classes to a registry.
 */
#pragma once
#include "platform/behaviour.h"

namespace game {
void registerStage05(rt::Registry& r);
}  // namespace game
