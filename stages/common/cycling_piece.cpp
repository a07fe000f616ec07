#include "stages/common/cycling_piece.h"

#include <algorithm>

#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour cyclingPiece(const CyclingPiece& p) {
    rt::Behaviour b;
    const int cleared = p.wanted % p.frames + 1;
    for (int f = 1; f <= p.frames; ++f) {
        const bool stops = !(p.passThrough && f == p.frames);
        const bool sounds = !p.sound.empty() && !p.soundOnClick &&
                            std::find(p.soundFrames.begin(), p.soundFrames.end(), f) != p.soundFrames.end();
        b.frame(f, [p, f, stops, sounds, cleared](rt::Clip& c) {
            if (stops) c.stop();
            rt::Clip& holder = flagHolder(p.on, c.up(p.toContainer));
            if (f == p.wanted) holder.set(p.flag, true);
            if (f == cleared || (f == 1 && p.clearOnFrame1)) holder.set(p.flag, false);
            if (sounds) c.playSound(p.sound);
            if (f != 1) return;
            arm(c, "playnowbutton", p.input, "playNow", [p](rt::Clip& self) {
                if (!guardLets(p.guard, self.up(p.toContainer))) return;
                self.play();
                if (p.soundOnClick && !p.sound.empty()) self.playSound(p.sound);
            });
        });
    }
    return b;
}

}  // namespace game
