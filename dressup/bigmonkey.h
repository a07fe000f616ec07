#pragma once
// The big monkey `mastermonkey`: its kind frames, the pose clip `sadmonkey` and the hat clip.
#include "platform/behaviour.h"

namespace rt {
class Clip;
}

namespace game {

void registerBigMonkey(rt::Registry& r);

}  // namespace game
