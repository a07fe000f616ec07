/*
 * Binds the shared stage classes first, then those of stages 1 to 4, all into one registry.
 */
#include "stages/stages01_04/stages01_04.h"

#include "stages/common/common_classes.h"
#include "stages/stages01_04/stages.h"

namespace game {

void registerStages01_04(rt::Registry& r) {
    registerCommonStageClasses(r);
    registerStage01(r);
    registerStage02(r);
    registerStage03(r);
    registerStage04(r);
}

}  // namespace game
