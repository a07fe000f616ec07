/*
 * Runs the end of a stage from a frame of the goal clip, and can then loop that clip. `addFinale`
 * binds the steps, and `runFinale` sets the pose, shows the overlay and calls the save on the
 * root.
 */
#include "stages/common/finale.h"

#include <optional>
#include <string>

#include "platform/assets.h"
#include "platform/runtime.h"
#include "shell/numbering.h"

namespace game {

void runFinale(rt::Clip& root, int stage, const Finale& f) {
    root.at("mastermonkey.sadmonkey").gotoAndStop(f.pose);
    rt::Clip& overlay = root.at("celebrations");
    if (f.overlay == Overlay::Play)
        overlay.play();
    else
        overlay.gotoAndStop(2);
    root.call(saveMethod(stage));
}

void addFinale(rt::Behaviour& b, const StageConventions& s, const GoalFinale& f) {
    if (f.frame <= 0) return;
    b.reach(f.toRoot, rt::kRootRole);
    // The stage number is read while binding, so one out of range throws then and not when the
    // goal is reached.
    b.frame(f.frame, [f, stage = stageNumber(s)](rt::Clip& c) {
        if (f.stop) c.stop();
        if (!f.sound.empty()) c.playSound(f.sound);
        runFinale(c.up(f.toRoot), stage, f.finale);
    });
    if (f.loopFrame <= 0) return;
    b.at(f.loopLabel, [](rt::Clip&) {});  // nothing runs there; binding it makes loading check the label
    b.frame(f.loopFrame, [f](rt::Clip& c) {
        const std::optional<int> from = c.classDef().labelFrame(f.loopLabel);
        // With the finale on frame 80, a label on 80 is reported and one on 81 is not. The jump is
        // made either way.
        if (from && *from <= f.frame)
            c.runtime().report("the loop \"" + f.loopLabel + "\" of " + c.symbol() + " starts on frame " +
                               std::to_string(*from) + ", before its finale on frame " + std::to_string(f.frame));
        c.gotoAndPlay(f.loopLabel);
    });
}

}  // namespace game
