#pragma once
// A tool target: a room object that only a held tool cuts through; the tool stays in the inventory.
// With an exchange, the cut object then gives a new item on a second click.
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

struct Exchange {
    std::string hitArea = "playnowbutton2";  // armed on the cut frame
    int soundFrame = 0;                       // frame of the fall, with its sound
    std::string sound{};
    int giveFrame = 0;                        // stops here, shows `icon` and flashes the inventory
    std::string icon{};
};

struct ToolTarget {
    std::string flag{};                 // held-item flag of the tool
    std::string toolIcon{};             // shown again after the cut: the tool is kept
    std::string testSound = "branch"; // frame 2, with the tool or without
    int failEnd = 0;                  // last frame of the failure run: back to frame 1
    std::string cutLabel = "cut";
    int swingFrame = 0;
    std::string swingSound = "swordswing";
    int cutFrame = 0;                 // stops here, cut through
    std::optional<Exchange> exchange{};
    int toContainer = 2;
};

rt::Behaviour toolTarget(const StageConventions& s, const ToolTarget& p);

}  // namespace game
