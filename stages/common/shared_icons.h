#pragma once
// Item icons that several stages place under inventoryg.objects by the same instance name. They are
// unguarded, so they act in any stage: a click sets the held-item flag on that stage's scene
// container and puts its inventory on the item-held frame. Bound once here for every stage.
#include "platform/behaviour.h"

namespace game {

void bindSharedIcons(rt::Registry& r);

}  // namespace game
