#include "stages/common/shared_tiny_monkeys.h"

#include "stages/common/conventions.h"
#include "stages/common/tiny_monkey.h"

namespace game {

void bindSharedTinyMonkeys(rt::Registry& r) {
    // Stage 1's, guarded on GameRoot: in the room holder, and one level deeper.
    const StageConventions& s1 = kFlagsOnGameRoot;
    r.bind("tinymonkeyallscene_972", tinyMonkey(s1, {.voice = "mm03"}));
    r.bind("tinymonkeyallscene2_973", tinyMonkey(s1, {.voice = "mm02"}));
    r.bind("tinymonkeyallscene3_976", tinyMonkey(s1, {.voice = "mm05"}));
    r.bind("tinymonkeyallscene_2_927", tinyMonkey(s1, {.voice = "mm04", .toContainer = 3}));

    // Stages 3 and 4 leave them unguarded, but for two of stage 4's.
    constexpr StageConventions s3 = kFlagsOnGameRoot.roomGuard(Guard::None);
    r.bind("tinymonkeyallscene_4_1158",
           tinyMonkey(s3, {.voice = "mm04", .step = CounterStep::NextFrame, .toContainer = 4}));
    r.bind("tinymonkeyallscene_2copy_1237",
           tinyMonkey(s3, {.voice = "mm07", .step = CounterStep::PlayOn, .toContainer = 3}));
    r.bind("tinymonkeyallscene_2copy2_1301",
           tinyMonkey(s3, {.voice = "mm02", .step = CounterStep::PlayOn, .toContainer = 3}));
    r.bind("tinymonkeyallscene_2copy3_1332",
           tinyMonkey(s3, {.voice = "mm01", .step = CounterStep::NextFrame, .toContainer = 3}));
    r.bind("tinymonkeyallscene_2copy4_1350", tinyMonkey(s3, {.voice = "mm01", .step = CounterStep::NextFrame,
                                                             .guard = Guard::GameRoot, .toContainer = 3}));
    r.bind("tinymonkeyallscene_3_1367", tinyMonkey(s3, {.voice = "mm03", .step = CounterStep::PlayOn,
                                                        .guard = Guard::GameRoot, .toContainer = 3}));

    // Stages 5 to 9: no guard on a tiny monkey.
    const StageConventions& s5 = kFlagsOnGuardedContainer;
    r.bind("tinymonkeyallscene2_1472", tinyMonkey(s5, {.voice = "mm12"}));
    r.bind("tinymonkeyallscene3copy2_1732", tinyMonkey(s5, {.voice = "mm02"}));
    r.bind("tinymonkeyallscene2copy4_1996", tinyMonkey(s5, {.voice = "mm01"}));

    // Stage 10's, one level inside a room object.
    r.bind("tinymonkeyallscene_2copy12_2042", tinyMonkey(kFlagsOnContainer, {.voice = "mm12", .toContainer = 3}));
}

}  // namespace game
