/*
 * Composes first and draws afterwards, so a new picture can be compared with the last presented
 * one before any painting.
 */
#include "app/desktop/window_frames.h"

namespace app {

bool WindowFrames::show(rt::Runtime& runtime, const LookOptions& options, const std::string& notice, bool repaint) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    look_.compose(runtime, options, sx);
    look_.composeNotice(notice);
    // anyShown_ forces the first frame out, even if its picture equals the default-constructed
    // shown_.
    if (anyShown_ && !repaint && look_.picture() == shown_) return false;
    look_.paint();
    SDL_RenderPresent(renderer_);
    shown_ = look_.picture();
    anyShown_ = true;
    return true;
}

}  // namespace app
