/*
 * Declares the call that binds stage 7's opener, then its pieces, by name.
 */
#pragma once
#include "platform/behaviour.h"

namespace game {
void registerStage07(rt::Registry& r);
}  // namespace game
