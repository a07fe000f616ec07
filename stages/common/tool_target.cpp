/*
 * Builds a tool target out of an item target whose tool is kept. A success plays from the cut
 * label to the cut frame; a failure runs on to `failEnd` and returns to frame 1, ready for another
 * try. An exchange adds a second click, which plays from the cut frame through the sound to the
 * giving frame.
 */
#include "stages/common/tool_target.h"

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/item_target.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour toolTarget(const StageConventions& s, const ToolTarget& p) {
    // The test frame does not stop: without the tool the clip shakes on through its failure run. The
    // click is never guarded.
    rt::Behaviour b = itemTarget(s, {.take = {.flag = p.flag, .icon = p.toolIcon, .keepsTool = true, .clearFlag = true},
                                     .testSound = {.name = p.testSound},
                                     .success = PlayFrom{p.cutLabel},
                                     .run = {.stops = {p.cutFrame},
                                             .sounds = {{p.swingFrame, p.swingSound}},
                                             .back = {{p.failEnd, 1}}},
                                     .guard = Guard::None,
                                     .toContainer = p.toContainer});
    if (p.exchange) {
        // Copied out because the frame steps run long after the caller's parameters may be gone.
        const Exchange x = *p.exchange;
        b.frame(p.cutFrame, [x](rt::Clip& c) {
            armPlayOn(c, x.hitArea, handlerFor(x.hitArea));
        });
        b.frame(x.soundFrame, [x](rt::Clip& c) { c.playSound(x.sound); });
        b.frame(x.giveFrame, [x, to = p.toContainer](rt::Clip& c) {
            // Stopping here keeps the clip from playing past the gift.
            c.stop();
            StageReach reach{c, to};
            reach.showIcon(x.icon);
            reach.flashInventory();
        });
    }
    return b;
}

}  // namespace game
