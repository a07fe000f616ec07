#pragma once
// The plain frame steps that most room objects carry besides their logic: stops, sounds, frames that
// set a sibling going, and frames that send the clip back and stop it there.
#include <map>
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace game {

// A sibling that a frame of the run sets going: sent to its label or frame and played, or, with
// neither, played on from where it stands.
struct Cue {
    std::string sibling{};  // by name in the clip's parent
    std::string label{};
    int frame = 0;
};

struct Run {
    std::vector<int> stops{};                   // frames that stop the clip
    std::map<int, Cue> cues{};                  // frames that set a sibling going, before their sound
    std::map<int, std::string> sounds{};        // frames that create and play a sound once
    std::map<int, int> back{};                  // frame -> go to that frame and stop
    std::map<int, std::string> backLabel{};     // frame -> go to that label and stop
};

// Sends the clip `steps` up (0: the clip itself), then `path` below it, to `label` or `frame` and stops it
// there, or plays it on (a train's doors played to open, a well stepped by a button, a taxi driven off).
struct Drive {
    int steps = 1;
    std::string path{};
    int frame = 0;
    bool plays = false;    // plays it on from `frame` (0: from where it stands) instead of stopping it there
    std::string label{};   // in place of `frame`
    bool ifShown = false;  // a clip its holder shows on some frames only: skipped where it is not there
};

// Runs `d` from `self`.
void drive(rt::Clip& self, const Drive& d);

// Appends the steps of `r` to the frames of `b`.
void addRun(rt::Behaviour& b, const Run& r);

// A clip that has no other steps than these.
rt::Behaviour runClip(const Run& r);

}  // namespace game
