#pragma once
// The window's frames: the look composed for the screen as it stands, then painted and presented only
// when its picture differs from the one the window shows, or when the window has lost what it showed.
// A screen whose clips play on while its picture stands still costs a composition a tick, no drawing.
#include <string>

#include <SDL.h>

#include "app/desktop/picture.h"
#include "app/desktop/placeholder_look.h"
#include "platform/runtime.h"

namespace app {

class WindowFrames {
public:
    // Draws with `renderer`, whose logical size is the runtime's screen.
    explicit WindowFrames(SDL_Renderer* renderer) : renderer_(renderer), look_(renderer) {}

    // Composes the screen with the pointer of `options` and `notice` over it, and presents it if its
    // picture changed or `repaint`; returns whether it presented.
    bool show(rt::Runtime& runtime, const LookOptions& options, const std::string& notice, bool repaint);

    // The last composition.
    const PlaceholderLook& look() const { return look_; }

private:
    SDL_Renderer* renderer_;
    PlaceholderLook look_;
    Picture shown_;
    bool anyShown_ = false;
};

}  // namespace app
