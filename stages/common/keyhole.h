#pragma once
// A keyhole: an item target whose key, once turned, opens a locked door beside it. A click plays it
// to frame 2, which rattles with the key or without; with its key it empties the key's icon, closes
// the inventory and moves to its turned label, which stops and sends the door to its opening label.
// Without the key it runs its rattle frames back to frame 1. Another key's flag does not count.
#include <string>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"
#include "stages/common/sounds.h"

namespace game {

struct Keyhole {
    std::string flag{};                  // the key's held-item flag
    std::string icon{};                  // the key's icon under inventoryg.objects
    std::string door{};                  // sibling opened by the key
    std::string doorLabel = "unlock";  // the door's opening label, played
    std::string label = "unlock";      // the keyhole's own turned frame, where it stops
    std::string sound = kRattle;       // frame 2, with the key or without
    int failEnd = 9;                   // end of the rattle frames: back to frame 1
    int toContainer = 2;
};

rt::Behaviour keyhole(const StageConventions& s, const Keyhole& k);

}  // namespace game
