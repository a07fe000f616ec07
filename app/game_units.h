#pragma once
#include "menus/links.h"
#include "platform/behaviour.h"

namespace game {
// Binds every class of the game to its behaviour: every unit of the game, in one list. The link
// buttons open `links`: the built-in addresses unless the caller read a settings file.
void registerGame(rt::Registry& r, const Links& links = defaultLinks());
}  // namespace game
