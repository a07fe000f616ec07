/*
 * Both clips rest on frame 1 until something plays them, sound on frame 2 and then run on.
 */
#include "stages/common/locked_door.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour lockedDoor(const LockedDoor& p) {
    rt::Behaviour b;
    b.frame(1, [](rt::Clip& c) {
        c.stop();
        armPlayOn(c);
    });
    b.frame(2, [p](rt::Clip& c) { c.playSound(p.rattle); });
    // Without this return a mere rattle would run on into the opening frames.
    b.frame(p.rattleEnd, [](rt::Clip& c) { c.gotoAndStop(1); });
    addRun(b, p.opening);
    return b;
}

rt::Behaviour pressAnimation(const std::string& sound) {
    rt::Behaviour b;
    b.frame(1, [](rt::Clip& c) { c.stop(); });
    b.frame(2, [sound](rt::Clip& c) { c.playSound(sound); });
    return b;
}

}  // namespace game
