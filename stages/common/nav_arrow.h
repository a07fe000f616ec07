#pragma once
// A navigation arrow: a one-frame clip whose `playnowbutton` release sends the scene container to
// a room frame, by number or by label, and stops it there, then plays the arrow's step sound, if it
// has one. An arrow that rides a vehicle also sets that vehicle off.
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

// A clip below the scene container that the arrow sends to a frame and plays with the move (the
// other tuk-tuk driving off as the player rides).
struct ArrowRide {
    std::string clip{};        // path below the scene container; empty for none
    int frame = 1;
    bool beforeMove = false;   // sent before the container moves; otherwise after it
};

struct NavArrow {
    int target = 1;               // room frame of the scene container
    std::string targetLabel{};    // a labelled room frame instead of `target`
    std::optional<Guard> guard{};  // the stage's room guard unless given
    int toContainer = 1;          // parent steps to the scene container; GameRoot is one more
    std::string stepSound{};      // empty for none
    bool soundOnShow = false;     // also sounds the step each time the arrow is shown anew
    bool soundFirst = false;      // the arrow plays its step before the move, not after it
    ArrowRide ride{};
};

rt::Behaviour navArrow(const StageConventions& s, const NavArrow& p);

// One of a stage's arrow classes that lead to a labelled room: a stage binds them as a table.
struct LabelArrow {
    const char* symbol;
    const char* label;
    const char* stepSound;
    int toContainer = 2;  // 2 in the room holder, 3 inside a room object
};

void bindArrows(rt::Registry& r, const StageConventions& s, std::initializer_list<LabelArrow> arrows);

}  // namespace game
