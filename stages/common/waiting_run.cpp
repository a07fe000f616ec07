/*
 * Holds a clip on one frame until it is started, then loops it.
 */
#include "stages/common/waiting_run.h"

#include "platform/clip.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour waitingRun(const WaitingRun& p) {
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    b.frame(p.waitFrame, [p](rt::Clip& c) {
        c.stop();
        // Tested only on entering the frame; `gotoAndPlay` then overrides the stop above.
        if (c.up(p.toContainer).isTrue(p.flag)) c.gotoAndPlay(p.loopLabel);
    });
    b.frame(p.lastFrame, [p](rt::Clip& c) { c.gotoAndPlay(p.loopLabel); });
    return b;
}

}  // namespace game
