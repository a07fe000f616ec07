#include "kit/arm.h"

namespace game {

void arm(rt::Clip& owner, const std::string& hitArea, rt::Pointer event, const std::string& handler,
         std::function<void(rt::Clip& owner)> fn) {
    rt::Clip& hit = owner.at(hitArea);
    hit.setHandCursor(true);
    rt::Clip* self = &owner;  // the hit area is the owner's child, so it never outlives it
    hit.on(event, handler, [self, fn = std::move(fn)](rt::Clip&) { fn(*self); });
}

void armPlayOn(rt::Clip& owner, const std::string& hitArea, const std::string& handler) {
    arm(owner, hitArea, rt::Pointer::Release, handler, [](rt::Clip& self) { self.play(); });
}

void rest(rt::Clip& c) { c.stop(); }

void restUntilTapped(rt::Clip& c) {
    c.stop();
    armPlayOn(c);
}

}  // namespace game
