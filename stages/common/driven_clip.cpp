/*
 * Builds a clip that plays its sounds as it passes their frames and halts on its stop frame.
 */
#include "stages/common/driven_clip.h"

#include "platform/clip.h"

namespace game {

rt::Behaviour drivenClip(const DrivenClip& p) {
    rt::Behaviour b;
    std::map<int, std::string> sounds = p.sounds;
    auto soundOf = [&sounds](int f) {
        auto it = sounds.find(f);
        return it == sounds.end() ? std::string{} : it->second;
    };
    for (const auto& [f, sound] : sounds) {
        // Frames that stop are bound below together with their sound, so binding them here too
        // would play it twice. With sounds on 1, 5 and 10 and a stop on 10, a waiting clip gets
        // only frame 5 here.
        if (f == p.stopFrame || (f == 1 && p.waitOnFrame1)) continue;
        b.frame(f, [sound](rt::Clip& c) { c.playSound(sound); });
    }
    if (p.waitOnFrame1 && p.stopFrame != 1)
        b.frame(1, [s = soundOf(1)](rt::Clip& c) {
            c.stop();
            if (!s.empty()) c.playSound(s);
        });
    b.frame(p.stopFrame, [s = soundOf(p.stopFrame)](rt::Clip& c) {
        c.stop();
        if (!s.empty()) c.playSound(s);
    });
    return b;
}

}  // namespace game
