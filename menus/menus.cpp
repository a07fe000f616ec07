#include "menus/menus.h"

namespace game {

void registerMenus(rt::Registry& r) { (void)r; }

}  // namespace game
