/*
 * Builds a clip that is first fitted and then pulled. A click on frame 1 plays it into frame 2,
 * which tests the held-item flag and, if it is true, takes the item and jumps to the fitted label.
 * The fitted frame arms the pull, which plays on to the test frame.
 */
#include "stages/common/container_socket.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour fittedSocket(const FittedSocket& p) {
    rt::Behaviour b;
    auto fit = [p](rt::Clip& c) {
        takeHeldItem(c.up(p.toContainer), p.icon, p.iconFirst, "");
        if (p.fitPlays)
            c.gotoAndPlay(p.fittedLabel);
        else
            c.gotoAndStop(p.fittedLabel);
    };
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", p.fitEvent, p.fitEvent == rt::Pointer::Press ? "pressNow" : "playNow",
            [](rt::Clip& self) { self.play(); });
    });
    b.frame(2, [p, fit](rt::Clip& c) {
        if (!p.fitSound.empty() && !p.fitSoundAfterTest) c.playSound(p.fitSound);
        if (c.up(p.toContainer).isTrue(p.flag)) fit(c);
        if (!p.fitSound.empty() && p.fitSoundAfterTest) c.playSound(p.fitSound);
    });
    // An item selected while the clip was running on from frame 2 still fits here.
    if (p.lateTest > 0)
        b.frame(p.lateTest, [p, fit](rt::Clip& c) {
            if (c.up(p.toContainer).isTrue(p.flag))
                fit(c);
            else
                c.gotoAndStop(1);
        });
    auto armPull = [p](rt::Clip& c) {
        std::string handler = p.pullEvent == rt::Pointer::Press ? "pressNow" : "playNow";
        // A pull area of its own gets its own handler name: a press there gives `pressNow2`.
        if (p.pullHit != "playnowbutton") handler += "2";
        arm(c, p.pullHit, p.pullEvent, handler, [](rt::Clip& self) { self.play(); });
    };
    b.frame(p.fittedFrame, [p, armPull](rt::Clip& c) {
        c.stop();
        if (!p.fittedSound.empty()) c.playSound(p.fittedSound);
        armPull(c);
    });
    for (int f : p.pullFrames) b.frame(f, armPull);
    if (p.pullSoundFrame > 0) b.frame(p.pullSoundFrame, [p](rt::Clip& c) { c.playSound(p.pullSound); });
    b.frame(p.testFrame, [p](rt::Clip& c) {
        // A wrong code returns before the stop, so the clip runs on towards `pullBack`. An empty
        // list counts as right, so a socket without a code opens on each pull.
        if (!codeRight(c.up(p.toContainer), p.flags)) return;
        c.stop();
        openTarget(c, p.opens, p.toContainer);
    });
    if (p.pullBack > 0) b.frame(p.pullBack, [p](rt::Clip& c) { c.gotoAndStop(p.fittedLabel); });
    addRun(b, p.run);
    return b;
}

}  // namespace game
