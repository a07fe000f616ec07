#pragma once
// A frame to send a clip to, by its number or by its label: from stage 22 on, rooms and views are
// reached by label. The number 0 stands for none.
#include <string>
#include <variant>

#include "platform/clip.h"

namespace game {

using FrameOrLabel = std::variant<int, std::string>;

// False for the number 0.
bool given(const FrameOrLabel& f);

void gotoAndStop(rt::Clip& c, const FrameOrLabel& f);
void gotoAndPlay(rt::Clip& c, const FrameOrLabel& f);

}  // namespace game
