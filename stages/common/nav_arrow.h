#pragma once
// A navigation arrow: a one-frame clip whose `playnowbutton` release sends the scene container to
// a room frame and stops it there, then plays the arrow's step sound, if it has one.
#include <string>

#include "platform/behaviour.h"
#include "stages/common/guard.h"

namespace game {

struct NavArrow {
    int target = 1;           // room frame of the scene container
    Guard guard = Guard::GameRoot;
    int toContainer = 1;      // parent steps to the scene container; GameRoot is one more
    std::string stepSound{};  // empty for none
    bool soundOnShow = false;  // also sounds the step each time the arrow is shown anew
};

rt::Behaviour navArrow(const NavArrow& p);

}  // namespace game
