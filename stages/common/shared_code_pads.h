#pragma once
// The code pads of stages 5 and 12, close-up panels with their dials and keys, bound once. A stage that
// shows one as its view gets its pieces with it: their codes, flags and the opener their key plays.
#include "platform/behaviour.h"

namespace game {

void bindSharedCodePads(rt::Registry& r);

}  // namespace game
