#pragma once
#include "platform/behaviour.h"

namespace game {
void registerMenus(rt::Registry& r);
}  // namespace game
