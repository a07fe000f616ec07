#include "app/desktop/pointer_input.h"

namespace app {

bool PointerInput::feed(rt::Runtime& runtime, const SDL_Event& e) {
    const double w = runtime.assets().screenWidth, h = runtime.assets().screenHeight;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;  // touch is handled as fingers
            runtime.pointerMove(e.motion.x, e.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            runtime.pointerMove(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN) runtime.pointerDown(e.button.x, e.button.y);
            else runtime.pointerUp(e.button.x, e.button.y);
            return true;
        case SDL_FINGERDOWN:
            if (fingerDown_) return false;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            runtime.pointerMove(e.tfinger.x * w, e.tfinger.y * h);
            runtime.pointerDown(e.tfinger.x * w, e.tfinger.y * h);
            return true;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
            runtime.pointerMove(e.tfinger.x * w, e.tfinger.y * h);
            return true;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
            fingerDown_ = false;
            runtime.pointerMove(e.tfinger.x * w, e.tfinger.y * h);
            runtime.pointerUp(e.tfinger.x * w, e.tfinger.y * h);
            return true;
        default:
            return false;
    }
}

}  // namespace app
