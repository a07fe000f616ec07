#include "stages/stages05_08/stages05_08.h"

namespace game {

void registerStages05_08(rt::Registry& r) { (void)r; }

}  // namespace game
