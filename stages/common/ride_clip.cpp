#include "stages/common/ride_clip.h"

#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour rideClip(const RideClip& p) {
    rt::Behaviour b;
    for (int f : p.stops) b.frame(f, [](rt::Clip& c) { c.stop(); });
    for (int f : p.playsOn) b.frame(f, [](rt::Clip& c) { c.play(); });
    addRun(b, p.run);
    if (p.finale.frame > 0) addFinale(b, p.finale);
    return b;
}

rt::Behaviour drivingClip(const DrivingClip& p) {
    rt::Behaviour b;
    b.frame(p.frame, [p](rt::Clip& c) {
        if (p.stops) c.stop();
        for (const auto& d : p.drives) drive(c, d);
        if (p.playsParent) c.up(1).play();
        if (!p.sound.empty()) c.playSound(p.sound);
    });
    addRun(b, p.run);
    return b;
}

}  // namespace game
