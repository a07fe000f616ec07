/*
 * Builds a container whose frame 1 resets the flags and plays on, and whose later frames each
 * stop, with a sound where one is given.
 */
#include "stages/common/container_scene.h"

namespace game {

rt::Behaviour containerScene(const ContainerScene& p) {
    rt::Behaviour b;
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        if (p.guard) {
            c.set("busy", false);
            c.set("objectup", false);
        }
        c.playSound("gong");
        for (const auto& f : p.flagsFalse) c.set(f, false);
        // Runs after the false list, so a flag named in both ends true.
        for (const auto& f : p.flagsTrue) c.set(f, true);
        c.play();
    });
    // With `frames` = 4, frames 2, 3 and 4 stop.
    for (int f = 2; f <= p.frames; ++f) {
        auto sound = p.roomSounds.find(f);
        std::string s = sound == p.roomSounds.end() ? std::string() : sound->second;
        b.frame(f, [s](rt::Clip& c) {
            c.stop();
            if (!s.empty()) c.playSound(s);
        });
    }
    return b;
}

}  // namespace game
