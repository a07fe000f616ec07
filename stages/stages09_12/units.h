#pragma once
// One registration per stage of the group.
#include "platform/behaviour.h"

namespace game {

void registerStage09(rt::Registry& r);
void registerStage10(rt::Registry& r);
void registerStage11(rt::Registry& r);
void registerStage12(rt::Registry& r);

}  // namespace game
