#include "dressup/bigmonkey.h"

#include <string>

#include "kit/arm.h"
#include "platform/clip.h"
#include "shell/kinds.h"
#include "shell/numbering.h"

namespace game {

namespace {

// GameRoot seen from the hat clip: hatpin, brow, head, hatlayer, mastermonkey, GameRoot.
constexpr int kHatToRoot = 6;

rt::Behaviour bigMonkey() {
    rt::Behaviour b;
    b.reach(1, rt::kRootRole);
    b.frame(1, [](rt::Clip& c) {
        c.stop();
        for (const Kind& k : kKinds)
            if (c.up(1).isTrue(k.flag)) c.gotoAndStop(k.monkeyFrame);
    });
    for (int f = 2; f <= 7; ++f) b.frame(f, rest);
    return b;
}

rt::Behaviour hatClip() {
    rt::Behaviour b;
    b.reach(kHatToRoot, rt::kRootRole);
    b.frame(1, [](rt::Clip& c) {
        c.stop();
        for (int k = 1; k <= kHats; ++k)
            if (c.up(kHatToRoot).isTrue(hatFlag(k))) c.gotoAndStop(k + 1);
    });
    for (int f = 2; f <= kHats + 1; ++f) b.frame(f, rest);
    return b;
}

}  // namespace

void registerBigMonkey(rt::Registry& r) {
    r.bind("MasterMonkey_8", bigMonkey());
    // Poses are only ever sent to a frame and stopped; a new pose clip rests on pose 1.
    r.bind("sadmonkey_9", rt::Behaviour{}.frame(1, rest));
    // Frame 1 wears the hat clip, frame 2 is bare.
    r.bind("masterhatlayer_14", rt::Behaviour{}.frame(1, rest).frame(2, rest));
    r.bind("MASTERHAT_18", hatClip());
}


}  // namespace game
