#include "stages/common/container_counter.h"

#include "platform/clip.h"

namespace game {

rt::Behaviour containerCounter(const ContainerCounter& p) {
    rt::Behaviour b;
    for (int f = 1; f <= 12; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    b.frame(11, [p](rt::Clip& c) {
        c.playSound(p.sound);
        c.up(4).call(p.saveMethod);
    });
    b.frame(17, [p](rt::Clip& c) { c.gotoAndStop(p.tailBack); });
    return b;
}

}  // namespace game
