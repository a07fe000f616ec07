#include "platform/clip.h"
#include "shell/gameroot.h"
#include "shell/numbering.h"
#include "shell/tracks.h"

namespace game {

// What every stage frame does; the units of stages that keep flags on GameRoot add their own steps after it.
void addStageFrames(rt::Behaviour& b) {
    for (int n = 1; n <= kStages; ++n) {
        b.at(stageLabel(n), [n](rt::Clip& c) {
            c.set("gameplayed", true);
            playTrack(c, stageTrack(n), kStageTrackLoops);
            c.stop();
        });
    }
}

}  // namespace game
