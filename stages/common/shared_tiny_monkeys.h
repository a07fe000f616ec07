#pragma once
// The tiny monkeys of stages 1 to 12, pooled: any stage may hide one where its placement has the depth
// the class expects. Each keeps the guard, voice and counter step of the stage that first hid it.
#include "platform/behaviour.h"

namespace game {

void bindSharedTinyMonkeys(rt::Registry& r);

}  // namespace game
