#include "shell/shell.h"

#include "shell/drag_inventory.h"
#include "shell/gameroot.h"

namespace game {

void registerShell(rt::Registry& r) {
    r.bind("GameRoot", gameRootBehaviour());
    r.bind("inventory_310", dragInventoryBehaviour());
}

}  // namespace game
