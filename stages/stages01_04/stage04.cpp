#include "stages/stages01_04/stages.h"

namespace game {

void registerStage04(rt::Registry&) {}

}  // namespace game
