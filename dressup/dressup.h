/*
 * Declares the one call that binds all the dress-up behaviours.
 */
#pragma once
#include "platform/behaviour.h"

namespace game {
void registerDressup(rt::Registry& r);
}  // namespace game
