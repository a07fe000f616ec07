#pragma once
// Item icons that several stages place under inventoryg.objects by the same instance name, bound once
// here for every stage. The icons of stages 5 to 8 keep those stages' guard; every other one is
// unguarded, so it acts in any stage: a click sets the held-item flag on that stage's scene container
// and puts its inventory on the item-held frame.
#include "platform/behaviour.h"

namespace game {

void bindSharedIcons(rt::Registry& r);

}  // namespace game
