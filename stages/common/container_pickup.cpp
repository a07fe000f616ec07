#include "stages/common/container_pickup.h"

#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour containerPickup(const ContainerPickup& p) {
    rt::Behaviour b;
    addFrame(b, 1, [](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [](rt::Clip& self) { self.play(); });
    });
    for (const auto& [f, s] : p.sounds) addFrame(b, f, [s](rt::Clip& c) { c.playSound(s); });
    addFrame(b, p.lastFrame, [p](rt::Clip& c) {
        c.stop();
        StageReach reach{c, p.toContainer};
        if (p.flash == Flash::PlayOn)
            reach.container().at("inventoryg.circleflash").play();
        else
            reach.flashInventory();
        reach.showIcon(p.icon);
    });
    return b;
}

rt::Behaviour waveStep(int frame) {
    rt::Behaviour b;
    b.frame(frame, [](rt::Clip& c) { c.up(1).nextFrame(); });
    return b;
}

}  // namespace game
