/*
 * Declares the stage 6 registration, which registerStages05_08 calls between stages 5 and 7.
 */
#pragma once
#include "platform/behaviour.h"

namespace game {
void registerStage06(rt::Registry& r);
}  // namespace game
