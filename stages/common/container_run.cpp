/*
 * Turns the tables of a `Run` into frame steps and carries out the drive behind each cue. Each
 * step copies its own table entry, so the `Run` need not outlive the call.
 */
#include "stages/common/container_run.h"

#include "platform/clip.h"

#include "stages/common/chain_steps.h"

namespace game {

void drive(rt::Clip& self, const Drive& d) {
    rt::Clip& from = self.up(d.steps);
    // With `ifShown` a clip that isn't there comes back null, and the drive ends without doing
    // anything.
    rt::Clip* to = d.path.empty() ? &from : d.ifShown ? from.find(d.path) : &from.at(d.path);
    if (!to) return;
    // A label wins over `frame`. Frame 0 means "stay where it stands" only for a drive that plays.
    if (!d.label.empty())
        d.plays ? to->gotoAndPlay(d.label) : to->gotoAndStop(d.label);
    else if (!d.plays)
        to->gotoAndStop(d.frame);
    else if (d.frame > 0)
        to->gotoAndPlay(d.frame);
    else
        to->play();
}

void addRun(rt::Behaviour& b, const Run& r) {
    for (int f : r.stops) b.frame(f, [](rt::Clip& c) { c.stop(); });
    for (const auto& [f, cue] : r.cues) {
        const Drive d{.steps = 1, .path = cue.sibling, .frame = cue.frame, .plays = true, .label = cue.label};
        b.frame(f, [d](rt::Clip& c) { drive(c, d); });
    }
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
