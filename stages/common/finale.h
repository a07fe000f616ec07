#pragma once
// The stage finale on the goal clip's last frame: the big monkey takes the stage's pose, the
// stage-complete overlay `celebrations` is shown, and GameRoot saves the stage, in that one entry.
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/conventions.h"

namespace game {

enum class Overlay {
    GotoFrame2,  // `celebrations` to frame 2 at once
    Play,        // `celebrations` plays from frame 1 and stops on frame 2 one tick later
};

struct Finale {
    int pose = 1;                       // frame of mastermonkey.sadmonkey
    Overlay overlay = Overlay::GotoFrame2;
};

// The finale of stage `stage`, which GameRoot saves with its method `save<stage>`.
void runFinale(rt::Clip& root, int stage, const Finale& f);

// The stage finale on one frame of the goal clip.
struct GoalFinale {
    int frame = 0;          // the goal clip's frame that runs it (0: none)
    Finale finale{};        // pose, overlay
    int toRoot = 3;
    bool stop = true;       // a ride clip runs on through its finale
    std::string sound{};    // played first, where the goal clip has one
    // A goal clip that goes on after its finale: entering `loopFrame` goes to `loopLabel` and plays, so
    // the run repeats from there. The label lies after `frame`; one before it would run the finale (the
    // save and the overlay) again on every pass, and is reported.
    int loopFrame = 0;
    std::string loopLabel{};
};

// Appends the finale of the stage `s` to its frame of `b`: stop (unless it runs on), the sound, the finale.
void addFinale(rt::Behaviour& b, const StageConventions& s, const GoalFinale& f);

}  // namespace game
