#pragma once
// Item icons in `inventoryg.objects`: frame 1 the empty slot, frame 2 the item shown with its
// `playnowbutton`. A guarded release sets the icon's held-item flag true on GameRoot and puts the
// inventory on its item-held frame; it touches no other flag and none of the icon's frames.
#include <string>

#include "platform/behaviour.h"

namespace game {

struct ItemIcon {
    std::string flag{};  // held-item flag on GameRoot
};

rt::Behaviour itemIcon(const ItemIcon& p);

// A counter icon: frame 1 empty, frames 2..pieces+1 hold one to all pieces (one hit area armed on
// frame 2 selects it at any count), frame pieces+1 sets the done flag true on GameRoot; the two
// frames after it are reached only by extra steps and set nothing.
struct CounterIcon {
    std::string flag{};      // held-item flag on GameRoot
    std::string doneFlag{};  // set true on GameRoot when the last piece arrives
    int pieces = 10;
};

rt::Behaviour counterIcon(const CounterIcon& p);

}  // namespace game
