#pragma once
// What menu and HUD buttons do besides the kit's: open a web page, silence the game.
#include <string>

#include "kit/look_button.h"
#include "platform/clip.h"

namespace game::menus {

// The system browser opens `address` (a refused one is reported on standard error).
Action opens(std::string address);

void stopAllSounds(rt::Clip& c);

}  // namespace game::menus
