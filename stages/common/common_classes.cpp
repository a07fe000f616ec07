#include "stages/common/common_classes.h"

#include "stages/common/conventions.h"
#include "stages/common/inventory.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/shared_icons.h"
#include "stages/common/shared_keypad.h"
#include "stages/common/tiny_monkey.h"

namespace game {

void registerCommonStageClasses(rt::Registry& r) {
    r.bind("circleflash_1007", inventoryFlash());
    r.bind("tinymonkeyallwave_929", reactionClip(51));
    r.bind("tinymonkeyalljump_975", reactionClip(32));
    // Stage 5's arrow to room 2: no sound, no guard.
    r.bind("arrowdirection1_1531", navArrow(kFlagsOnGuardedContainer, {.target = 2}));

    // Stage 1's tiny monkeys, guarded on GameRoot: in the room holder, and one level deeper.
    r.bind("tinymonkeyallscene_972", tinyMonkey(kFlagsOnGameRoot, {.voice = "mm03"}));
    r.bind("tinymonkeyallscene2_973", tinyMonkey(kFlagsOnGameRoot, {.voice = "mm02"}));
    r.bind("tinymonkeyallscene3_976", tinyMonkey(kFlagsOnGameRoot, {.voice = "mm05"}));
    r.bind("tinymonkeyallscene_2_927", tinyMonkey(kFlagsOnGameRoot, {.voice = "mm04", .toContainer = 3}));

    bindSharedIcons(r);
    bindSharedKeypadParts(r);
}

}  // namespace game
