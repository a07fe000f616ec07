#pragma once
// An item hotspot: a small clip with its own hit area, shown on a frame of its holder (its parent),
// that waits there for an item. Its release handler tests the items in order; the first one selected
// is taken (icon emptied, inventory closed, which clears every held-item flag) and starts the
// holder's next step. Without any of its items a click does nothing, or plays another clip (the door it
// stands for rattling). It never leaves frame 1.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

struct HotspotItem {
    std::string flag{};  // held-item flag
    std::string icon{};  // icon under inventoryg.objects
};

struct ItemHotspot {
    std::vector<HotspotItem> items{};  // in test order
    int toContainer = 3;
    int holderFrame = 0;  // 0: plays the holder on; otherwise sends it to this frame and stops it
    std::string otherwise{};  // a clip below the scene container that a click without the items plays on
};

rt::Behaviour itemHotspot(const StageConventions& s, const ItemHotspot& h);

}  // namespace game
