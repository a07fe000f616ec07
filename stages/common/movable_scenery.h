#pragma once
// Movable scenery: a room object that a click moves once, uncovering what it holds; it sets no flag.
// One that comes back (a clue picture shown for a while) returns to frame 1 at the end of its run.
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

struct MovableScenery {
    std::string sound{};        // played on frame 2, as the move starts; empty for a silent move
    int stopFrame = 0;        // the moved state, kept for the rest of the visit
    int backFrame = 0;        // or: goes back to frame 1 and stops here, ready for another click
    std::string clickSound{};   // played on the click itself, if any
    std::optional<Guard> guard{};  // the stage's room guard unless given
    int toContainer = 2;      // parent steps to the scene container; GameRoot is one more
};

rt::Behaviour movableScenery(const StageConventions& s, const MovableScenery& p);

}  // namespace game
