#pragma once
// The big monkey `mastermonkey`: its kind frames, the pose clip `sadmonkey` and the hat clip.
#include "platform/behaviour.h"

namespace rt {
class Clip;
}

namespace game {

void registerBigMonkey(rt::Registry& r);

// The hat clip decides only when it is created: GameRoot takes the hat off while the hat choice
// replays and puts it back on its resting frame, so a new hat clip shows the hat just chosen.
void takeHatOff(rt::Clip& root);
void putHatOn(rt::Clip& root);

}  // namespace game
