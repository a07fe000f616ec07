#include "stages/common/container_run.h"

#include "platform/clip.h"

#include "stages/common/chain_steps.h"

namespace game {

void drive(rt::Clip& self, const Drive& d) {
    rt::Clip& from = self.up(d.steps);
    rt::Clip& driven = d.path.empty() ? from : from.at(d.path);
    if (!d.plays)
        driven.gotoAndStop(d.frame);
    else if (d.frame > 0)
        driven.gotoAndPlay(d.frame);
    else
        driven.play();
}

void addRun(rt::Behaviour& b, const Run& r) {
    for (int f : r.stops) b.frame(f, [](rt::Clip& c) { c.stop(); });
    for (const auto& [f, cue] : r.cues)
        b.frame(f, [cue](rt::Clip& c) {
            rt::Clip& sibling = c.up(1).at(cue.sibling);
            if (!cue.label.empty())
                sibling.gotoAndPlay(cue.label);
            else if (cue.frame > 0)
                sibling.gotoAndPlay(cue.frame);
            else
                sibling.play();
        });
    for (const auto& [f, s] : r.sounds) b.frame(f, [s](rt::Clip& c) { c.playSound(s); });
    for (const auto& [f, to] : r.back) b.frame(f, [to](rt::Clip& c) { c.gotoAndStop(to); });
    for (const auto& [f, l] : r.backLabel) b.frame(f, [l](rt::Clip& c) { c.gotoAndStop(l); });
}

rt::Behaviour runClip(const Run& r) {
    rt::Behaviour b;
    addRun(b, r);
    return b;
}

}  // namespace game
