#include "stages/common/finale.h"

namespace game {

void runFinale(rt::Clip& root, const Finale& f) {
    root.at("mastermonkey.sadmonkey").gotoAndStop(f.pose);
    rt::Clip& overlay = root.at("celebrations");
    if (f.overlay == Overlay::Play)
        overlay.play();
    else
        overlay.gotoAndStop(2);
    root.call(f.save);
}

void addFinale(rt::Behaviour& b, const GoalFinale& f) {
    if (f.frame <= 0) return;
    b.reach(f.toRoot, rt::kRootRole);
    b.frame(f.frame, [f](rt::Clip& c) {
        if (f.stop) c.stop();
        if (!f.sound.empty()) c.playSound(f.sound);
        runFinale(c.up(f.toRoot), f.finale);
    });
}

}  // namespace game
