#pragma once
// The parts of the keypad with display that several stages place: the keys, the keys' press look, the
// two displays and the right-key overlays that lie on them. Bound once for every stage.
#include <span>
#include <string>

#include "platform/behaviour.h"

namespace game {

struct OverlayClass {
    const char* symbol;
    int key;            // the key it lies over and presses
    const char* sound;  // "" for none
};

// The right-key overlays that the shared displays carry.
std::span<const OverlayClass> sharedOverlays();

void bindSharedKeypadParts(rt::Registry& r);

}  // namespace game
