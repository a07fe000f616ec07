#include "stages/common/keyhole.h"

#include "stages/common/container_target.h"

namespace game {

rt::Behaviour keyhole(const Keyhole& k) {
    rt::Behaviour b = containerTarget({
        .flag = k.flag,
        .icon = k.icon,
        .testSound = k.sound,
        .soundAfterTest = true,
        .successLabel = k.label,
        .run = {.back = {{k.failEnd, 1}}},
        .toContainer = k.toContainer,
    });
    b.at(k.label, [k](rt::Clip& c) {
        c.stop();
        c.up(1).at(k.door).gotoAndPlay(k.doorLabel);
    });
    return b;
}

}  // namespace game
