#include "stages/common/grid_door.h"

#include <stdexcept>

#include "platform/clip.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour gridDoor(const StageConventions& s, const GridDoor& p) {
    if (p.door.openFrame <= 0) throw std::logic_error("a grid door names its open frame");
    if (p.key && p.key->frame == p.door.check.frame)
        throw std::logic_error("a grid door tries its key and its pattern on different frames");
    rt::Behaviour b = checkButton(s, p.door);
    if (!p.key) return b;
    const GridKey k = *p.key;
    const int toContainer = p.door.toContainer;
    b.frame(k.frame, [k, toContainer, flags = s.flags](rt::Clip& c) {
        StageReach reach{c, toContainer, flags};
        if (reach.isTrue(k.flag)) {
            for (const std::string& icon : k.icons) reach.emptyIcon(icon);
            reach.closeInventory();
            c.gotoAndPlay(k.label);
        }
        if (!k.sound.empty()) c.playSound(k.sound);
    });
    b.frame(k.failEnd, [](rt::Clip& c) { c.gotoAndStop(1); });
    b.frame(k.fitted, [](rt::Clip& c) { c.stop(); });
    // The door waits on these too: armed again there, a hit area laid out from frame 1 up to them only
    // still takes the next try after a wrong pattern.
    const rt::Script armClick = checkClick(s, p.door);
    b.at(k.label, armClick);
    b.frame(k.fitted, armClick);
    return b;
}

}  // namespace game
