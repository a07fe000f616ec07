#pragma once
// The navigation arrows that several stages place, bound once with the conventions of the stage that
// first placed them: the numeric arrows of stages 1 to 12 and the room-holder arrows of stages 18 to
// 22. Each sends the scene container to its own room frame, whatever stage it stands in.
#include "platform/behaviour.h"

namespace game {

void bindSharedArrows(rt::Registry& r);

}  // namespace game
