#include "stages/common/shared_arrows.h"

#include "stages/common/conventions.h"
#include "stages/common/nav_arrow.h"

namespace game {

void bindSharedArrows(rt::Registry& r) {
    // Stages 1 and 2: guarded on GameRoot, whose guard stays open throughout play.
    const StageConventions& s1 = kFlagsOnGameRoot;
    r.bind("arrowdirection_1014", navArrow(s1, {.target = 2}));
    r.bind("arrowdirection2_924", navArrow(s1, {.target = 3, .toContainer = 3}));
    r.bind("arrowdirectiondraculadownstairs_1125", navArrow(s1, {.target = 2, .stepSound = "footstep"}));
    r.bind("arrowdirectionupstairsdracula_1052",
           navArrow(s1, {.target = 3, .toContainer = 3, .stepSound = "footstep"}));

    // Stages 3 and 4 leave their room objects unguarded; stage 3's arrow is guarded all the same.
    constexpr StageConventions s3 = kFlagsOnGameRoot.roomGuard(Guard::None);
    r.bind("arrowdirectiontorhino3_1197", navArrow(s3, {.target = 3, .guard = Guard::GameRoot}));
    r.bind("arrowdirection2caveman_1381", navArrow(s3, {.target = 3}));
    r.bind("arrowdirection4caveman_1382", navArrow(s3, {.target = 4}));

    // Stages 5 to 9: the container's guard, which no arrow tests. Stage 5's arrow to room 2 has no sound.
    const StageConventions& s5 = kFlagsOnGuardedContainer;
    r.bind("arrowdirection1_1531", navArrow(s5, {.target = 2}));
    r.bind("arrowdirection2_1495", navArrow(s5, {.target = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    r.bind("arrowdirection1_1644", navArrow(s5, {.target = 2, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    r.bind("arrowdirection3_1582",
           navArrow(s5, {.target = 4, .toContainer = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    r.bind("arrowdirection3copy2_1882", navArrow(s5, {.target = 4, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    r.bind("arrowdirection1copy3_2028", navArrow(s5, {.target = 2, .stepSound = "footstep"}));
    r.bind("arrowdirection2copy4_2001", navArrow(s5, {.target = 3, .stepSound = "footstep"}));
    r.bind("arrowdirection3copy3_2029", navArrow(s5, {.target = 4, .stepSound = "footstep"}));

    // Stages 10 on: no guard. Children of the container, or inside a room object (three steps up).
    const StageConventions& s10 = kFlagsOnContainer;
    r.bind("arrowdirection4copy_2220", navArrow(s10, {.target = 5, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    r.bind("arrowdirection2b_2132",
           navArrow(s10, {.target = 3, .stepSound = "GRAVELFOOTSTEPGOODwav", .soundOnShow = true}));
    r.bind("arrowdirection2copy5_2063",
           navArrow(s10, {.target = 3, .toContainer = 3, .stepSound = "GRAVELFOOTSTEPGOODwav"}));
    r.bind("arrowdirection1copy7_2323", navArrow(s10, {.target = 5,
                                                       .toContainer = 3,
                                                       .stepSound = "GRAVELFOOTSTEPGOODwav",
                                                       .soundOnShow = true}));

    // The arrows of stages 18 to 22 that stand in a room holder, two steps below the container.
    struct RoomArrow {
        const char* symbol;
        int target;
        bool soundOnShow;
    };
    const RoomArrow roomArrows[] = {
        {"arrowdirection2copy14_3043", 2, false}, {"arrowdirection1copy14_3165", 2, true},
        {"arrowdirection3copy8_3162", 4, true},   {"arrowdirection4copy4_3170", 5, true},
        {"arrowdirection1copy16_3449", 3, true},  {"arrowdirection5_3653", 7, false},
        {"arrowdirection6_3654", 3, false},
    };
    for (const RoomArrow& a : roomArrows)
        r.bind(a.symbol, navArrow(s10, {.target = a.target,
                                        .toContainer = 2,
                                        .stepSound = "GRAVELFOOTSTEPGOODwav",
                                        .soundOnShow = a.soundOnShow}));
}

}  // namespace game
