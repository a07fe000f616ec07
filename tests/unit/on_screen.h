#pragma once
// Where a box stands for a player, for the look checks: on the screen, and reached by the pointer.
#include "platform/clip.h"
#include "platform/geometry.h"
#include "platform/runtime.h"

namespace testing_game {

inline bool onScreen(const rt::Rect& r, const rt::Runtime& runtime) {
    return !r.empty() && r.intersects({0, 0, runtime.assets().screenWidth, runtime.assets().screenHeight});
}

// Whether the pointer can reach the clip: it and every clip above it shown and taking the pointer.
inline bool pointerReaches(const rt::Clip& c) {
    for (const rt::Clip* p = &c; p; p = p->parent())
        if (!p->visible() || !p->pointerEnabled()) return false;
    return true;
}

}  // namespace testing_game
