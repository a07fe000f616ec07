#pragma once
// A counted pickup: a piece lying in a room that, once clicked, steps a counter icon instead of
// showing an icon of its own. One class is placed as often as the stage has pieces. By default it steps
// the counter at once, so that two pieces picked within a tick of each other both count.
#include <string>

#include "platform/behaviour.h"
#include "stages/common/pickup.h"

namespace game {

struct CountedPickup {
    std::string counter{};      // counter icon in inventoryg.objects, stepped one frame per piece
    int toContainer = 2;        // 2 lying in the room holder, 3 inside a room object
    int pickedFrame = 2;        // later than 2 where a pick animation runs first
    Flash flash = Flash::FromFrame2;
    bool playsCounter = false;  // the counter plays on to its next stopped frame, a tick later, rather
                                // than stepping at once; a second piece picked before that tick is
                                // then not counted
    Guard guard = Guard::None;  // the stage's click guard, where the click tests it
};

rt::Behaviour countedPickup(const CountedPickup& p);

}  // namespace game
