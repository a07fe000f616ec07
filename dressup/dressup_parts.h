#pragma once
#include "platform/behaviour.h"

namespace game {
void registerMonkeyChoice(rt::Registry& r);
void registerHatChoice(rt::Registry& r);

// A dress-up button of the menu, one level inside a holder on the menu frame: its release shows the
// pressed look and plays GameRoot on from `label`.
rt::Behaviour menuButtonTo(const char* label);
}  // namespace game
