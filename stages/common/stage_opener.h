#pragma once
// What every stage binds first: its scene container, its stage inventory, whose frame 1 clears the
// stage's held-item flags, the icons of the stage's own items, and its tiny-monkey counter, whose sound,
// tail and save method follow from the stage's number.
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"
#include "stages/common/item_icon.h"
#include "stages/common/scene_container.h"

namespace game {

// An item of the stage, by its held-item flag.
struct HeldItem {
    std::string flag{};
    std::string icon{};              // the class of the stage's own icon for it; empty where a shared one shows it
    std::optional<Pieces> pieces{};  // a counter icon: the pieces that make up the item
};

struct StageOpener {
    std::string container{};       // the scene container's class
    SceneContainer rooms{};
    std::string inventory{};       // the stage inventory's class
    std::vector<HeldItem> held{};  // in the order the inventory's frame 1 clears their flags
    std::string counter{};         // the tiny-monkey counter's class
    int tailEnd = 14;              // where the counter's tail ends (its last frame itself: it just stops)
    bool saveFirst = false;        // the counter saves before it sounds
};

void bindOpener(rt::Registry& r, const StageConventions& s, const StageOpener& o);

}  // namespace game
