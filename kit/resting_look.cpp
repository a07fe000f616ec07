/*
 * Builds a behaviour in which each frame from 1 to the given count stops the clip, then plays its
 * own sounds in list order; a sound numbered outside that range is dropped.
 */
#include "kit/resting_look.h"

#include "platform/clip.h"

namespace game {

rt::Behaviour restingLook(int frames, std::vector<LookSound> sounds) {
    rt::Behaviour b;
    for (int f = 1; f <= frames; ++f) {
        std::vector<LookSound> here;
        for (const LookSound& s : sounds)
            if (s.frame == f) here.push_back(s);
        b.frame(f, [here = std::move(here)](rt::Clip& c) {
            c.stop();
            for (const LookSound& s : here) {
                if (!s.member.empty()) c.set(s.member, s.sound);
                c.playSound(s.sound);
            }
        });
    }
    return b;
}

}  // namespace game
