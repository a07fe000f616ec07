#pragma once
#include "platform/behaviour.h"

namespace game {
void registerMonkeyChoice(rt::Registry& r);
void registerHatChoice(rt::Registry& r);
}  // namespace game
