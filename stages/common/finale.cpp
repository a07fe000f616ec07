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

rt::Script finaleFrame(const Finale& f, int toRoot) {
    return [f, toRoot](rt::Clip& c) {
        c.stop();
        runFinale(c.up(toRoot), f);
    };
}

}  // namespace game
