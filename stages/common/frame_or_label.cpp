/*
 * Sends a clip to a frame held as a number or a label, visiting the variant to pick the overload.
 */
#include "stages/common/frame_or_label.h"

namespace game {

// A label counts as given even when empty; a negative number does not.
bool given(const FrameOrLabel& f) { return !std::holds_alternative<int>(f) || std::get<int>(f) > 0; }

void gotoAndStop(rt::Clip& c, const FrameOrLabel& f) {
    std::visit([&c](const auto& to) { c.gotoAndStop(to); }, f);
}

void gotoAndPlay(rt::Clip& c, const FrameOrLabel& f) {
    std::visit([&c](const auto& to) { c.gotoAndPlay(to); }, f);
}

}  // namespace game
