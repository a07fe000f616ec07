#include "stages/stages09_12/stages09_12.h"

namespace game {

void registerStages09_12(rt::Registry& r) { (void)r; }

}  // namespace game
