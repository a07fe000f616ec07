#pragma once
// Mouse and touch drive the runtime's one pointer: a press or a release is preceded by a move to the
// same point, so roll over and the hand cursor are up to date before the press is handled.
#include <SDL.h>

#include "platform/runtime.h"

namespace app {

class PointerInput {
public:
    // Passes `e` to the runtime if it is a pointer event; returns whether it was.
    // Coordinates arrive in the logical screen: SDL maps mouse positions through the letterbox, and
    // finger positions to 0..1 of the letterboxed screen, when the renderer has a logical size.
    bool feed(rt::Runtime& runtime, const SDL_Event& e);

private:
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;  // the finger that drives the pointer; others are ignored
};

}  // namespace app
