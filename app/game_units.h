#pragma once
#include "platform/behaviour.h"

namespace game {
// Binds every class of the game to its behaviour: every unit of the game, in one list.
void registerGame(rt::Registry& r);
}  // namespace game
