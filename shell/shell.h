#pragma once
#include "platform/behaviour.h"

namespace game {
void registerShell(rt::Registry& r);
}  // namespace game
