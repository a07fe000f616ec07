#pragma once
#include "platform/behaviour.h"

namespace game {
// Binds every class of the game to its behaviour.
void registerGame(rt::Registry& r);
}  // namespace game
