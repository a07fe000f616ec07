/*
 * Builds a clip that turns a held item into the next step of its parent. The click looks for the
 * first selected item, uses it up, then moves the parent; the clip itself stays put.
 */
#include "stages/common/item_hotspot.h"

#include "kit/arm.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour itemHotspot(const StageConventions& s, const ItemHotspot& params) {
    const Shared<ItemHotspot> h = share(params);
    rt::Behaviour b;
    reachesContainer(b, h->toContainer);
    b.frame(1, [h, flags = s.flags](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [h, flags](rt::Clip& self) {
            StageReach reach{self, h->toContainer, flags};
            rt::Clip& holder = self.up(1);
            for (const HotspotItem& item : h->items) {
                if (!reach.isTrue(item.flag)) continue;
                reach.emptyIcon(item.icon);
                reach.closeInventory();
                if (h->holderFrame > 0)
                    holder.gotoAndStop(h->holderFrame);
                else
                    holder.play();
                // Returning here limits a click to one item and keeps `otherwise` from playing
                // after a success.
                return;
            }
            // Reached only when none of the listed items was selected.
            if (!h->otherwise.empty()) reach.container().at(h->otherwise).play();
        });
    });
    return b;
}

}  // namespace game
