#pragma once
// A counted pickup: a piece lying in a room that, once clicked, steps a counter icon instead of
// showing an icon of its own. One class is placed as often as the stage has pieces.
#include <string>

#include "platform/behaviour.h"

namespace game {

struct CountedPickup {
    std::string counter{};      // counter icon in inventoryg.objects, stepped one frame per piece
    int toContainer = 2;        // 2 lying in the room holder, 3 inside a room object
    bool playsCounter = false;  // the counter plays on to its next stopped frame, a tick later, rather
                                // than stepping at once
};

rt::Behaviour countedPickup(const CountedPickup& p);

}  // namespace game
