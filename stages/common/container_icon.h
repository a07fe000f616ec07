#pragma once
// Item icons and counter icons of stages 5 on: a click sets the held-item flag on the scene
// container (three steps up) and puts the inventory (two steps up) on its item-held frame.
#include <string>

#include "platform/behaviour.h"

namespace game {

enum class IconGuard {
    None,      // stages 10 on
    FlagOnly,  // stages 5-9: the guard covers the flag; the inventory goes to frame 3 in any case
    Both,      // the guard covers both steps
};

struct ContainerIcon {
    std::string flag{};                    // held-item flag set by a click
    IconGuard guard = IconGuard::FlagOnly;
    int frames = 2;                      // every frame stops; frame 2 and later show the item
    int pieces = 0;                      // counter icon: frame pieces+1 holds all pieces
    std::string doneFlag{};                // set true on the container on that frame
};

rt::Behaviour containerIcon(const ContainerIcon& p);

}  // namespace game
