#pragma once
// The click guard of stages 1 to 4: a guarded click acts only while `busy` and `objectup` both
// equal false on GameRoot. An unset flag equals neither, so it holds the click back.
#include "platform/clip.h"

namespace game {

enum class Guard {
    None,      // the click always acts
    GameRoot,  // the click acts only while GameRoot's guard is open
};

bool clickGuardOpen(const rt::Clip& root);

// True when `guard` lets a click through; `root` is GameRoot as the clip reaches it.
inline bool guardLets(Guard guard, const rt::Clip& root) { return guard == Guard::None || clickGuardOpen(root); }

}  // namespace game
