/*
 * Builds an item target whose success, besides moving the clip itself, opens a door beside it.
 */
#include "stages/common/keyhole.h"

#include "platform/clip.h"
#include "stages/common/item_target.h"

namespace game {

rt::Behaviour keyhole(const StageConventions& s, const Keyhole& k) {
    rt::Behaviour b = itemTarget(s, {
        .take = {.flag = k.flag, .icon = k.icon},
        .testSound = {.name = k.sound, .afterTest = true},
        .success = PlayFrom{k.label},
        .run = {.back = {{k.failEnd, 1}}},
        .toContainer = k.toContainer,
    });
    // The door starts when the turned frame is entered, not in the test, so whatever brings the
    // keyhole to this label opens it.
    b.at(k.label, [k](rt::Clip& c) {
        c.stop();
        c.up(1).at(k.door).gotoAndPlay(k.doorLabel);
    });
    return b;
}

}  // namespace game
