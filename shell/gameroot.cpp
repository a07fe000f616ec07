/*
 * Assembles the root clip's behaviour by passing one object through four helpers.
 */
#include "shell/gameroot.h"

#include "shell/progress.h"

namespace game {

rt::Behaviour gameRootBehaviour() {
    rt::Behaviour b;
    addScreenFrames(b);
    addStageFrames(b);
    addMenuArrival(b);
    addProgressMethods(b);
    return b;
}

}  // namespace game
