#include "shell/shell.h"

namespace game {

void registerShell(rt::Registry& r) { (void)r; }

}  // namespace game
