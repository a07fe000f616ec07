/*
 * Passes one registry through the shared icons first, then through stages 9 to 12 in turn.
 */
#include "stages/stages09_12/stages09_12.h"

#include "stages/common/shared_icons.h"
#include "stages/stages09_12/units.h"

namespace game {

void registerStages09_12(rt::Registry& r) {
    bindSharedIcons(r);
    registerStage09(r);
    registerStage10(r);
    registerStage11(r);
    registerStage12(r);
}

}  // namespace game
