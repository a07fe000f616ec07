/*
 * Builds a piece whose click plays it to its picked frame, which flashes the inventory and moves
 * the counter.
 */
#include "stages/common/counted_pickup.h"

#include "kit/arm.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour countedPickup(const CountedPickup& p) {
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    // Names the same frame and icon as the step below, so the two must change together.
    b.declares(rt::ItemShown{.frame = p.pickedFrame, .icon = p.counter});
    if (p.guard == Guard::None)
        b.frame(1, [](rt::Clip& c) {
            c.stop();
            armPlayOn(c);
        });
    else
        b.frame(1, [guard = p.guard, to = p.toContainer](rt::Clip& c) {
            c.stop();
            armGuarded(c, guard, to);
        });
    // Counting happens on entry, not in the click: with `pickedFrame` = 5, frames 2 to 4 play
    // first.
    b.frame(p.pickedFrame, [p](rt::Clip& c) {
        c.stop();
        StageReach reach{c, p.toContainer};
        if (p.flash == Flash::PlayOn)
            reach.container().at("inventoryg.circleflash").play();
        else
            reach.flashInventory();
        rt::Clip& counter = reach.icon(p.counter);
        if (p.playsCounter)
            counter.play();
        else
            counter.nextFrame();
    });
    return b;
}

}  // namespace game
