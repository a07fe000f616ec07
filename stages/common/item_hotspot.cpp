#include "stages/common/item_hotspot.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour itemHotspot(const ItemHotspot& h) {
    rt::Behaviour b;
    b.frame(1, [h](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [h](rt::Clip& self) {
            StageReach reach{self, h.toContainer};
            rt::Clip& holder = self.up(1);
            for (const HotspotItem& item : h.items) {
                if (!reach.container().isTrue(item.flag)) continue;
                reach.emptyIcon(item.icon);
                reach.closeInventory();
                if (h.holderFrame > 0)
                    holder.gotoAndStop(h.holderFrame);
                else
                    holder.play();
            }
        });
    });
    return b;
}

}  // namespace game
