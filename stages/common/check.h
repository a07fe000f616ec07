#pragma once
// The check frame of a fitted lever or a check button: it tests a dial lock and, with the right code,
// opens something: a clip reached from the scene container or from the parent, or the checking clip
// itself from a label. A wrong code lets the clip play on.
#include <string>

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
};

struct Check {
    int frame = 2;                 // the check frame
    DialLock lock{};               // the code tested there
    Opens opens{};                 // what the right code opens; the clip stops there first, unless it opens itself
    std::string sound{};           // played on the check frame, with the right code or not
    bool soundAfterTest = false;
};

// Runs `o` for a clip `toContainer` steps below the scene container.
void openTarget(rt::Clip& self, const Opens& o, int toContainer);

// Adds the check frame of `c` to `b`, for a clip `toContainer` steps below the scene container.
void addCheck(rt::Behaviour& b, const StageConventions& s, const Check& c, int toContainer);

}  // namespace game
