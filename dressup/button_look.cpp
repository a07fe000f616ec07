/*
 * Binds a look's frame scripts by symbol, and separately arms a placed look with pointer handlers
 * whose jumps between frames 1 and 2 enter those frames.
 */
#include "dressup/button_look.h"

#include "platform/clip.h"

namespace game {

void bindLook(rt::Registry& r, const ButtonLook& look) {
    rt::Behaviour b;
    for (int f = 1; f <= look.frames; ++f) {
        const LookSound* sound = nullptr;
        // With two entries for one frame, the later wins.
        for (const LookSound& s : look.sounds)
            if (s.frame == f) sound = &s;
        if (!sound) {
            b.frame(f, [](rt::Clip& c) { c.stop(); });
            continue;
        }
        // The entry is copied because `sound` points into `look.sounds`, which may be gone when
        // the frame runs.
        b.frame(f, [s = *sound](rt::Clip& c) {
            c.set(s.member, s.sound);
            c.playSound(s.sound, 1);
            c.stop();
        });
    }
    r.bind(look.symbol, std::move(b));
}

rt::Clip& armLook(rt::Clip& button, const char* lookName) {
    rt::Clip& look = button.at(lookName);
    look.setHandCursor(true);
    look.on(rt::Pointer::Over, "manageMouseOver", [](rt::Clip& l) { l.gotoAndStop(2); });
    look.on(rt::Pointer::Out, "manageMouseOut", [](rt::Clip& l) { l.gotoAndStop(1); });
    return look;
}

}  // namespace game
