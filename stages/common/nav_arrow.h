#pragma once
// A navigation arrow: a one-frame clip whose `playnowbutton` release sends the scene container to
// a room frame and stops it there, then plays the arrow's step sound, if it has one.
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

struct NavArrow {
    int target = 1;           // room frame of the scene container
    std::optional<Guard> guard{};  // the stage's room guard unless given
    int toContainer = 1;      // parent steps to the scene container; GameRoot is one more
    std::string stepSound{};  // empty for none
    bool soundOnShow = false;  // also sounds the step each time the arrow is shown anew
};

rt::Behaviour navArrow(const StageConventions& s, const NavArrow& p);

}  // namespace game
