#include "kit/arm.h"

namespace game {

namespace {
// The hit area of `owner`, showing a hand cursor.
rt::Clip& handed(rt::Clip& owner, const std::string& hitArea) {
    rt::Clip& hit = owner.at(hitArea);
    hit.setHandCursor(true);
    return hit;
}
}  // namespace

void arm(rt::Clip& owner, const std::string& hitArea, rt::Pointer event, const std::string& handler,
         std::function<void(rt::Clip& owner)> fn) {
    rt::Clip* self = &owner;  // the hit area is the owner's child, so it never outlives it
    handed(owner, hitArea).on(event, handler, [self, fn = std::move(fn)](rt::Clip&) { fn(*self); });
}

void armPlayOn(rt::Clip& owner, const std::string& hitArea, const std::string& handler) {
    // As arm does, with the owner as the handler's only capture: a handler that small is kept in place.
    rt::Clip* self = &owner;
    handed(owner, hitArea).on(rt::Pointer::Release, handler, [self](rt::Clip&) { self->play(); });
}

void rest(rt::Clip& c) { c.stop(); }

void restUntilTapped(rt::Clip& c) {
    c.stop();
    armPlayOn(c);
}

}  // namespace game
