/*
 * A permitted release plays the item on to its picked frame, where the clip stops and reaches
 * through the container into the inventory: flash first, then the item's icon, then the icons to
 * be emptied. The table binder turns one shared pattern into many such pickups.
 */
#include "stages/common/pickup.h"

#include "kit/arm.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour pickup(const StageConventions& s, const Pickup& params) {
    const Shared<Pickup> p = share(params);
    rt::Behaviour b;
    reachesContainer(b, p->toContainer);
    b.declares(rt::ItemShown{.frame = p->pickedFrame, .icon = p->icon});
    b.frame(1, [p, guard = p->guard.value_or(s.guard)](rt::Clip& c) {
        c.stop();
        arm(c, p->hitArea, rt::Pointer::Release, handlerFor(p->hitArea), [p, guard](rt::Clip& self) {
            if (!guardLets(guard, self, p->toContainer)) return;
            self.play();
            if (!p->clickSound.empty()) self.playSound(p->clickSound);
        });
    });
    // The picked frame's sound is left out here because that frame's own code plays it: with
    // `pickedFrame` 5 and sounds on 2 and 5, only 2 is added by this loop.
    for (const auto& [f, sound] : p->sounds)
        if (f != p->pickedFrame) b.frame(f, [sound](rt::Clip& c) { c.playSound(sound); });
    std::string pickedSound;
    if (auto it = p->sounds.find(p->pickedFrame); it != p->sounds.end()) pickedSound = it->second;
    b.frame(p->pickedFrame, [p, pickedSound](rt::Clip& c) {
        c.stop();
        if (!pickedSound.empty()) c.playSound(pickedSound);
        rt::Clip& container = c.up(p->toContainer);
        rt::Clip& flash = container.at("inventoryg.circleflash");
        if (p->flash == Flash::PlayOn)
            flash.play();
        else
            flash.gotoAndPlay(2);
        rt::Clip& icon = container.at("inventoryg.objects." + p->icon);
        if (p->show == ShowIcon::Play)
            icon.play();
        else
            icon.gotoAndStop(2);
        // Emptying comes after showing, so an item that listed its own icon here would end up with
        // it empty.
        for (const std::string& other : p->empties) container.at("inventoryg.objects." + other).gotoAndStop(1);
    });
    return b;
}

void bindPickups(rt::Registry& r, const StageConventions& s, std::initializer_list<PlainPickup> pickups,
                 const Pickup& like) {
    for (const PlainPickup& p : pickups) {
        // Each entry starts from a fresh copy; the icon and depth set in `like` are always
        // overwritten, even where the entry keeps the default depth of 2.
        Pickup one = like;
        one.toContainer = p.toContainer;
        one.icon = p.icon;
        r.bind(p.symbol, pickup(s, one));
    }
}

}  // namespace game
