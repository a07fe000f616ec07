#include "stages/common/guard.h"

namespace game {

bool clickGuardOpen(const rt::Clip& root) { return root.isFalse("busy") && root.isFalse("objectup"); }

}  // namespace game
