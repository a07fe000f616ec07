#include "stages/common/common_classes.h"

#include "stages/common/inventory.h"
#include "stages/common/reaction_clip.h"
#include "stages/common/shared_arrows.h"
#include "stages/common/shared_code_pads.h"
#include "stages/common/shared_icons.h"
#include "stages/common/shared_keypad.h"
#include "stages/common/shared_pickups.h"
#include "stages/common/shared_room_pieces.h"
#include "stages/common/shared_tiny_monkeys.h"
#include "stages/common/tiny_monkey.h"

namespace game {

void registerCommonStageClasses(rt::Registry& r) {
    r.bind("circleflash_1007", inventoryFlash());
    r.bind("tinymonkeyallwave_929", reactionClip(51));
    r.bind("tinymonkeyalljump_975", reactionClip(32));
    // Stage 5's wave steps its tiny monkey one frame on instead of playing it.
    r.bind("tinymonkeyallwavecopy7_1443", waveStep(51));

    bindSharedTinyMonkeys(r);
    bindSharedArrows(r);
    bindSharedIcons(r);
    bindSharedPickups(r);
    bindSharedRoomPieces(r);
    bindSharedCodePads(r);
    bindSharedKeypadParts(r);
}

}  // namespace game
