/*
 * Scripts clips that run in legs between stop frames, and clips that drive others from one frame.
 * A start arrives as a call of the method bound under kStart. That method and the stop-frame
 * scripts share one counter stored on the clip itself: the method raises it and the stops spend
 * it.
 */
#include "stages/common/ride_clip.h"

#include <algorithm>

#include "platform/clip.h"

#include "stages/common/chain_steps.h"

namespace game {

namespace {

// The ride's method that a start calls, and the member on the ride that counts the starts it keeps.
const char* const kStart = "start";
const char* const kStartsKept = "startskept";

int startsKept(const rt::Clip& ride) {
    const rt::Value v = ride.get(kStartsKept);
    // A member that holds no number yet counts as 0, so nothing has to initialise it before the
    // first kept start.
    return v.isNumber() ? static_cast<int>(v.number()) : 0;
}

}  // namespace

void startRide(rt::Clip& ride) { ride.call(kStart); }

rt::Behaviour rideClip(const StageConventions& s, const RideClip& p) {
    rt::Behaviour b;
    for (int f : p.stops)
        b.frame(f, [keeps = p.keepsStarts](rt::Clip& c) {
            c.stop();
            if (!keeps || startsKept(c) == 0) return;
            // With two starts kept, the next stop leaves 1 and plays on, the one after leaves 0
            // and plays on, and the third rests.
            c.set(kStartsKept, startsKept(c) - 1);
            c.play();
        });
    b.method(kStart, [p](rt::Clip& c) {
        // A clip halted on a frame outside the stops takes neither branch below, so the start is
        // dropped.
        const bool onStop = std::find(p.stops.begin(), p.stops.end(), c.frame()) != p.stops.end();
        if (!c.playing() && onStop)
            c.play();
        else if (c.playing() && p.keepsStarts)
            c.set(kStartsKept, startsKept(c) + 1);
    });
    for (int f : p.playsOn) b.frame(f, [](rt::Clip& c) { c.play(); });
    addRun(b, p.run);
    if (p.finale.frame > 0) addFinale(b, s, p.finale);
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
