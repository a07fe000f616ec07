#pragma once
// A counted pickup: a piece lying in a room that, once clicked, steps a counter icon instead of
// showing an icon of its own. One class is placed as often as the stage has pieces.
#include <string>

#include "platform/behaviour.h"
#include "stages/common/guard.h"

namespace game {

struct CountedPickup {
    std::string counter{};      // counter icon in inventoryg.objects, stepped one frame per piece
    int toContainer = 2;        // 2 lying in the room holder, 3 inside a room object
    bool playsCounter = false;  // the counter plays on to its next stopped frame, a tick later, rather
                                // than stepping at once
    Guard guard = Guard::None;  // the stage's click guard, where the click tests it
};

rt::Behaviour countedPickup(const CountedPickup& p);

}  // namespace game
