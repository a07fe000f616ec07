#include "stages/common/common_classes.h"

#include "stages/common/inventory.h"
#include "stages/common/nav_arrow.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/shared_icons.h"
#include "stages/common/tiny_monkey.h"

namespace game {

void registerCommonStageClasses(rt::Registry& r) {
    r.bind("circleflash_1007", inventoryFlash());
    r.bind("tinymonkeyallwave_929", reactionClip(51));
    r.bind("tinymonkeyalljump_975", reactionClip(32));
    r.bind("arrowdirection1_1531", navArrow({.target = 2, .guard = Guard::None}));

    // Tiny monkeys in the room holder (two steps to the scene container) and one level deeper.
    r.bind("tinymonkeyallscene_972", tinyMonkey({.voice = "mm03"}));
    r.bind("tinymonkeyallscene2_973", tinyMonkey({.voice = "mm02"}));
    r.bind("tinymonkeyallscene3_976", tinyMonkey({.voice = "mm05"}));
    r.bind("tinymonkeyallscene_2_927", tinyMonkey({.voice = "mm04", .toContainer = 3}));

    bindSharedIcons(r);
}

}  // namespace game
