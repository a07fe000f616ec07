#pragma once
// The tiny-monkey counter of stages 5 on: frames 1-10 count, frame 11 sounds and saves once,
// and further finds cycle a tail that never comes back to frame 11.
#include <string>

#include "platform/behaviour.h"

namespace game {

struct ContainerCounter {
    std::string sound = "yey1";
    std::string saveMethod{};   // monkeyfoundsaveN on GameRoot, four steps up
    int tailBack = 14;        // frame 17 goes here and stops
};

rt::Behaviour containerCounter(const ContainerCounter& p);

}  // namespace game
