/*
 * Turns SDL mouse and finger events into moves, presses and releases on the runtime, and keeps the
 * position and press timing that view and longPressAt later read. Mouse and finger share one
 * stored position, so a finger going down clears the mouse flag, and finger events count only
 * while they come from the finger that went down first. The stored point stays the real one even
 * under a cover; only the coordinates handed to the runtime are swapped for (-1, -1).
 */
#include "app/desktop/pointer_input.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace app {

bool PointerInput::feed(rt::Runtime& runtime, const SDL_Event& e) {
    const double w = runtime.assets().screenWidth, h = runtime.assets().screenHeight;
    auto at = [this](double x, double y) {
        x_ = x;
        y_ = y;
    };
    // Where the runtime's pointer goes: off the screen while a cover lies over the point.
    auto reach = [this](double x, double y) {
        return cover_ && cover_->contains(x, y) ? std::pair{-1.0, -1.0} : std::pair{x, y};
    };
    switch (e.type) {
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouseInside_ = false;
            return false;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; letting them through would set
            // mouseInside_ and press twice for one tap.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;  // touch is handled as fingers
            mouseInside_ = true;
            at(e.motion.x, e.motion.y);
            std::apply([&](double x, double y) { runtime.pointerMove(x, y); }, reach(x_, y_));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            mouseInside_ = true;
            at(e.button.x, e.button.y);
            {
                const auto [x, y] = reach(x_, y_);
                runtime.pointerMove(x, y);
                if (e.type == SDL_MOUSEBUTTONDOWN) runtime.pointerDown(x, y);
                else runtime.pointerUp(x, y);
            }
            return true;
        case SDL_FINGERDOWN:
            if (fingerDown_) return false;
            fingerDown_ = true;
            mouseInside_ = false;
            finger_ = e.tfinger.fingerId;
            // Finger positions are fractions of the screen: 0.5 on a screen 800 wide becomes 400.
            at(e.tfinger.x * w, e.tfinger.y * h);
            downAt_ = e.tfinger.timestamp;
            downX_ = x_;
            downY_ = y_;
            still_ = true;
            readOnly_ = false;
            {
                const auto [x, y] = reach(x_, y_);
                runtime.pointerMove(x, y);
                runtime.pointerDown(x, y);
            }
            return true;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
            at(e.tfinger.x * w, e.tfinger.y * h);
            // Once cleared, still_ stays false until the next finger down, so wandering back does
            // not revive the long press. A drift of 6 by 6 is about 8.5 pixels and already ends
            // it.
            if (std::hypot(x_ - downX_, y_ - downY_) > kLongPressSlack) still_ = false;
            std::apply([&](double x, double y) { runtime.pointerMove(x, y); }, reach(x_, y_));
            return true;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
            fingerDown_ = false;
            at(e.tfinger.x * w, e.tfinger.y * h);
            if (readOnly_) x_ = y_ = -1;
            {
                const auto [x, y] = reach(x_, y_);
                runtime.pointerMove(x, y);
                runtime.pointerUp(x, y);
            }
            return true;
        default:
            return false;
    }
}

PointerView PointerInput::view(std::uint32_t now) const {
    if (mouseInside_) return {.inside = true, .x = x_, .y = y_, .reveal = true, .carries = true};
    // The unsigned difference stays right when the millisecond counter wraps: down at 4294967200
    // and now at 404 gives 500, a long press.
    if (fingerDown_ && still_ && now - downAt_ >= kLongPressMs) return {.inside = true, .x = x_, .y = y_, .reveal = true};
    return {};
}

std::optional<std::uint32_t> PointerInput::longPressAt(std::uint32_t now) const {
    // The exact complement of the test in view: at 499 ms this still gives the due time, at 500 it
    // gives nothing because view already reveals.
    if (!fingerDown_ || !still_ || now - downAt_ >= kLongPressMs) return std::nullopt;
    return downAt_ + kLongPressMs;
}

}  // namespace app
