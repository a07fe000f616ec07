#include "stages/common/stage_reach.h"

namespace game {

void takeItem(rt::Clip& self, int toContainer, const std::string& icon) {
    rt::Clip& container = self.up(toContainer);
    container.at("inventoryg.objects." + icon).gotoAndStop(1);
    container.at("inventoryg").gotoAndStop(1);
}

}  // namespace game
