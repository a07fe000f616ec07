#include "stages/common/cycling_piece.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

std::vector<FlagMark> wantedFrame(int wanted, const std::string& flag) {
    return {{wanted, flag, true}, {wanted + 1, flag, false}};
}

rt::Behaviour cyclingPiece(const CyclingPiece& p) {
    rt::Behaviour b;
    for (int f = 1; f <= p.positions; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    for (const auto& m : p.marks)
        b.frame(m.frame, [m, p](rt::Clip& c) { flagHolder(p.on, c.up(p.toContainer)).set(m.flag, m.value); });
    if (!p.sound.empty())
        for (int f : p.soundFrames) b.frame(f, [s = p.sound](rt::Clip& c) { c.playSound(s); });
    if (p.clickable)
        b.frame(1, [p](rt::Clip& c) {
            arm(c, "playnowbutton", p.input, p.input == rt::Pointer::Press ? "pressNow" : "playNow",
                [p](rt::Clip& self) {
                    if (!guardLets(p.guard, self.up(p.toContainer))) return;
                    self.play();
                    if (!p.press.empty()) self.at(p.press).play();
                    if (p.soundOnClick && !p.sound.empty()) self.playSound(p.sound);
                });
        });
    if (p.wrap > 0) b.frame(p.wrap, [](rt::Clip& c) { c.gotoAndStop(1); });
    return b;
}

}  // namespace game
