#pragma once
// Item icons in `inventoryg.objects`: frame 1 the empty slot, frame 2 the item shown with its
// `playnowbutton`. A release sets the icon's held-item flag true where the stage keeps its flags and
// puts the inventory (two steps up) on its item-held frame; it touches no other flag and none of the
// icon's frames. What of that the stage's guard holds back is the stage's (conventions.h). The item
// counts as held (for the look) while its flag is true where the stage keeps its flags.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

struct ItemIcon {
    std::string flag{};  // held-item flag
};

rt::Behaviour itemIcon(const StageConventions& s, const ItemIcon& p);

// A stage's item icons as a table of symbol and held-item flag.
void bindIcons(rt::Registry& r, const StageConventions& s,
               std::initializer_list<std::pair<const char*, const char*>> icons);

// A counter icon: frame 1 empty, frames 2..count+1 hold one to all pieces (one hit area armed on
// frame 2 selects it at any count), and frame count+1 sets the done flag true. Frames after it are
// reached only by extra steps and set nothing.
struct Pieces {
    std::string doneFlag{};       // set true when the last piece arrives
    int count = 10;
    std::vector<int> extraStops{};  // frames after the last piece that stop
    std::map<int, std::string> moreHitAreas{};  // frame -> a further hit area armed there, selecting it too
};

rt::Behaviour counterIcon(const StageConventions& s, const std::string& flag, const Pieces& p);

}  // namespace game
