#include "stages/stages01_04/stages.h"

namespace game {

void registerStage03(rt::Registry&) {}

}  // namespace game
