#include "stages/common/wanting_character.h"

#include "stages/common/chain_steps.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour wantingCharacter(const WantingCharacter& p) {
    rt::Behaviour b;
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p](rt::Clip& self) {
            if (guardLets(p.guard, self.up(p.toContainer + 1))) self.play();
        });
    });
    // The character stands on its test frame unless it takes the item; the refusal clip shown
    // there sends it back to frame 1.
    b.frame(2, [p](rt::Clip& c) {
        c.stop();
        if (!p.testSound.empty()) c.playSound(p.testSound);
        if (!c.up(p.toContainer + 1).isTrue(p.flag)) return;
        takeItem(c, p.toContainer, p.icon);
        if (!p.successLabel.empty())
            c.gotoAndStop(p.successLabel);
        else
            c.gotoAndStop(p.successFrame);
    });
    for (const auto& [f, sound] : p.sounds)
        b.frame(f, [sound](rt::Clip& c) {
            c.stop();
            c.playSound(sound);
        });
    if (p.finale && p.finaleFrame > 0) addFrame(b, p.finaleFrame, finaleFrame(*p.finale, p.toContainer + 1));
    return b;
}

}  // namespace game
