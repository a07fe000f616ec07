#pragma once
// Small room pieces that several stages place, bound once: stage 9's wall door, the door that holds the
// key of stages 27 and 28, the press animations, the step controls that pull a fitted lever or turn a
// lock square, and stage 25's water hotspot.
#include "platform/behaviour.h"

namespace game {

void bindSharedRoomPieces(rt::Registry& r);

}  // namespace game
