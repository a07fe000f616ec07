/*
 * Builds the frame scripts of a stage's container: an optional init frame that resets its state
 * and plays on, then room frames that stop, sound, send other clips to their frames and may
 * redirect. The conventions decide whether the init frame exists and whether it resets the guard
 * flags.
 */
#include "stages/common/scene_container.h"

#include <stdexcept>

#include "platform/clip.h"
#include "platform/runtime.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour sceneContainer(const StageConventions& s, const SceneContainer& p) {
    const bool init = s.flags == FlagsOn::Container;
    // Flags kept on GameRoot outlive the container; the stage frame clears them (stage_entry.h).
    if (!init && !(p.flagsFalse.empty() && p.flagsTrue.empty()))
        throw std::logic_error("a stage that keeps its flags on GameRoot clears them on entering its stage frame");
    rt::Behaviour b;
    b.role(kSceneContainer).reach(1, rt::kRootRole);
    if (init)
        b.frame(1, [p, guard = s.keeper == Guard::Container](rt::Clip& c) {
            c.stop();
            if (p.showsPointer) c.runtime().setPointerShown(true);
            if (guard) {
                c.set("busy", false);
                c.set("objectup", false);
            }
            c.playSound("gong");
            for (const auto& f : p.flagsFalse) c.set(f, false);
            // Written after flagsFalse, so a name in both lists ends up true.
            for (const auto& f : p.flagsTrue) c.set(f, true);
            c.play();
        });
    // With an init frame, frame 1 is left out: a room script there would stop the clip that the
    // script above has just set playing.
    for (int f = init ? 2 : 1; f <= p.frames; ++f) {
        std::vector<std::string> sounds;
        if (auto it = p.roomSounds.find(f); it != p.roomSounds.end()) sounds = it->second;
        // Registered even when the frame has no sounds, since this script is also what stops the
        // container there.
        b.frame(f, [sounds](rt::Clip& c) {
            c.stop();
            for (const std::string& sound : sounds) c.playSound(sound);
        });
        if (auto it = p.drives.find(f); it != p.drives.end())
            b.frame(f, [drives = it->second](rt::Clip& c) {
                for (const Drive& d : drives) drive(c, d);
            });
        // Registered last, to keep the jump behind the frame's sounds and drives.
        if (auto it = p.redirects.find(f); it != p.redirects.end())
            b.frame(f, [r = it->second](rt::Clip& c) {
                if (c.isTrue(r.flag)) c.gotoAndStop(r.label);
            });
    }
    return b;
}

}  // namespace game
