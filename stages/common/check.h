#pragma once
// The check frame of a fitted lever or a check button: it tests a dial lock and, with the right code,
// opens something: a clip reached from the scene container or from the parent, or the checking clip
// itself from a label. A wrong code lets the clip play on.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/conventions.h"
#include "stages/common/dial_lock.h"

namespace game {

enum class From { Container, Parent, Self };

struct Opens {
    From from = From::Parent;
    std::string path{};      // below the starting clip; empty: the starting clip itself
    std::string label{};     // go there and play; empty: play on from where it stands
    int containerFrame = 0;  // then the container goes to this room frame and stops
    std::string containerLabel{};  // or to this labelled room, and stops
    bool rideStart = false;  // the target is a ride clip, given a start (ride_clip.h) rather than played
};

struct Check {
    int frame = 2;                 // the check frame
    DialLock lock{};               // the code tested there
    Opens opens{};                 // what the right code opens; the clip stops there first, unless it opens itself
    std::vector<Opens> alsoOpens{};  // further clips the right code sets going, in order, after `opens`
    bool runsOn = false;           // the right code does not stop it: it runs on (a lever that springs back)
    std::string sound{};           // played on the check frame, with the right code or not
    bool soundAfterTest = false;
};

// Runs `o` for a clip `toContainer` steps below the scene container.
void openTarget(rt::Clip& self, const Opens& o, int toContainer);

// A frame of a run that sets other clips going, in order: `frame` of `b` runs each of `opens`, for a clip
// `toContainer` steps below the scene container.
void addOpens(rt::Behaviour& b, int frame, std::vector<Opens> opens, int toContainer);

// Adds the check frame of `c` to `b`, for a clip `toContainer` steps below the scene container.
void addCheck(rt::Behaviour& b, const StageConventions& s, const Check& c, int toContainer);

}  // namespace game
