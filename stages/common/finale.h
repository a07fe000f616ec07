#pragma once
// The stage finale on the goal clip's last frame: the big monkey takes the stage's pose, the
// stage-complete overlay `celebrations` is shown, and GameRoot saves the stage, in that one entry.
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"

namespace game {

enum class Overlay {
    GotoFrame2,  // `celebrations` to frame 2 at once
    Play,        // `celebrations` plays from frame 1 and stops on frame 2 one tick later
};

struct Finale {
    int pose = 1;                       // frame of mastermonkey.sadmonkey
    Overlay overlay = Overlay::GotoFrame2;
    std::string save{};                 // save1..save44 on GameRoot
};

void runFinale(rt::Clip& root, const Finale& f);

// A frame script that stops the goal clip and runs the finale; GameRoot is `toRoot` steps up.
rt::Script finaleFrame(const Finale& f, int toRoot);

}  // namespace game
