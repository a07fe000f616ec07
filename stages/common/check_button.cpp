#include "stages/common/check_button.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour checkButton(const CheckButton& p) {
    rt::Behaviour b;
    auto soundOf = [&p](int f) {
        auto it = p.sounds.find(f);
        return it == p.sounds.end() ? std::string{} : it->second;
    };
    b.frame(1, [p, sound = soundOf(1)](rt::Clip& c) {
        c.stop();
        if (!sound.empty()) c.playSound(sound);
        arm(c, "playnowbutton", p.input, "playNow", [p](rt::Clip& self) {
            if (guardLets(p.guard, self.up(p.toContainer))) self.play();
        });
    });
    for (const auto& [f, sound] : p.sounds)
        if (f != 1 && f != p.checkFrame) b.frame(f, [sound](rt::Clip& c) { c.playSound(sound); });
    // Without the code the button plays on through its last frame and wraps to frame 1.
    b.frame(p.checkFrame, [p, sound = soundOf(p.checkFrame)](rt::Clip& c) {
        if (!sound.empty()) c.playSound(sound);
        if (!dialLockOpen(p.lock, c, p.toContainer)) return;
        c.stop();
        c.up(1).at(p.sibling).play();
    });
    return b;
}

}  // namespace game
