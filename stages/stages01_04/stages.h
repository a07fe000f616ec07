#pragma once
// One register function per stage of the first group; each binds the classes of its stage.
#include "platform/behaviour.h"

namespace game {

void registerStage01(rt::Registry& r);
void registerStage02(rt::Registry& r);
void registerStage03(rt::Registry& r);
void registerStage04(rt::Registry& r);

}  // namespace game
