#include "stages/stages01_04/stages01_04.h"

namespace game {

void registerStages01_04(rt::Registry& r) { (void)r; }

}  // namespace game
