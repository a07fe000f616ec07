/*
 * Hands one registry by reference to four stage registrations in turn, 5 to 8, so they all share
 * it.
 */
#include "stages/stages05_08/stages05_08.h"

#include "stages/stages05_08/stage05.h"
#include "stages/stages05_08/stage06.h"
#include "stages/stages05_08/stage07.h"
#include "stages/stages05_08/stage08.h"

namespace game {

void registerStages05_08(rt::Registry& r) {
    registerStage05(r);
    registerStage06(r);
    registerStage07(r);
    registerStage08(r);
}

}  // namespace game
