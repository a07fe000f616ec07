#pragma once
// Mouse and touch drive the runtime's one pointer: a press or a release is preceded by a move to the
// same point, so roll over and the hand cursor are up to date before the press is handled. It also
// keeps where the pointer is for the look: a mouse pointer rests where it was last moved and carries
// the held item's caption; a finger only shows what a box says once it has been held still a while.
#include <cstdint>
#include <optional>

#include <SDL.h>

#include "app/desktop/placeholder_look.h"
#include "platform/runtime.h"

namespace app {

class PointerInput {
public:
    // Passes `e` to the runtime if it is a pointer event; returns whether it was.
    // Coordinates arrive in the logical screen: SDL maps mouse positions through the letterbox, and
    // finger positions to 0..1 of the letterboxed screen, when the renderer has a logical size.
    bool feed(rt::Runtime& runtime, const SDL_Event& e);

    // The pointer as the look sees it at `now` (SDL's milliseconds).
    PointerView view(std::uint32_t now) const;
    // When the finger held down turns into a long press, while it has not yet.
    std::optional<std::uint32_t> longPressAt(std::uint32_t now) const;
    // The long press showed what a box says: lifting the finger then taps nothing, since the player
    // pressed to read, not to act (it is released off the screen).
    void readOnLongPress() { readOnly_ = fingerDown_; }
    // What the window draws over the game (the notice of a failed save) takes the taps on its area: the
    // pointer over it reaches nothing beneath, as if it were off the screen.
    void setCover(std::optional<rt::Rect> cover) { cover_ = cover; }

    static constexpr std::uint32_t kLongPressMs = 500;
    static constexpr double kLongPressSlack = 8;  // logical pixels a finger may wander during it

private:
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;  // the finger that drives the pointer; others are ignored
    bool mouseInside_ = false;
    double x_ = 0, y_ = 0;
    std::uint32_t downAt_ = 0;
    double downX_ = 0, downY_ = 0;
    bool still_ = false;  // the finger has stayed near where it went down
    bool readOnly_ = false;
    std::optional<rt::Rect> cover_;
};

}  // namespace app
