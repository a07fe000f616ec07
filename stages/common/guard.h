#pragma once
// Where a stage keeps its flags, and its click guard. Stages 1 to 4 keep their flags on GameRoot; from
// stage 5 on the scene container keeps them. A guarded click acts only while `busy` and `objectup` both
// equal false where they are kept; an unset flag equals neither, so it holds the click back.
#include "platform/clip.h"

namespace game {

enum class FlagsOn {
    GameRoot,
    Container,  // the scene container
};

// The clip that keeps flags `on`, reached from the scene container.
inline rt::Clip& flagHolder(FlagsOn on, rt::Clip& container) {
    return on == FlagsOn::GameRoot ? container.up(1) : container;
}

enum class Guard {
    None,       // the click always acts
    GameRoot,   // the click acts only while GameRoot's guard is open
    Container,  // the click acts only while the scene container's guard is open
};

// True while `busy` and `objectup` both equal false on `keeper`.
bool clickGuardOpen(const rt::Clip& keeper);

// True when `guard` lets a click through on a clip `toContainer` parent steps below the scene container;
// an unguarded click reaches nothing.
bool guardLets(Guard guard, rt::Clip& self, int toContainer);

}  // namespace game
