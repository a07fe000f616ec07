#include "stages/common/fitted_piece.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour fittedPiece(const FittedPiece& p) {
    rt::Behaviour b;
    b.frame(1, [](rt::Clip& c) { c.stop(); });
    b.frame(2, [p](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", p.event, "playNow", [p](rt::Clip& self) {
            self.play();
            self.playSound(p.sound);
        });
    });
    for (int f = 3; f <= p.last; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    b.frame(p.last + 1, [](rt::Clip&) {});
    b.frame(p.right, [p](rt::Clip& c) { c.up(p.toContainer).set(p.flag, true); });
    b.frame(p.right + 1, [p](rt::Clip& c) { c.up(p.toContainer).set(p.flag, false); });
    b.frame(p.last + 1, [](rt::Clip& c) { c.gotoAndStop(2); });
    return b;
}

}  // namespace game
