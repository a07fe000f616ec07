#pragma once
// The on/off grid: two-state pieces, each a cycling piece of two positions with `onOff` marks (off on
// frame 1, on on frame 2), and a door that tests all their flags at once against a pattern of on and
// off: a check button whose lock lists the flags wanted on and, as `off`, those wanted off. The door may
// take a key first; until the key is in, a click only tries the key and never reads the pieces. Its one
// hit area serves the key and every try; on the open frame it does nothing, so the open door stays open.
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/check_button.h"
#include "stages/common/conventions.h"
#include "stages/common/sounds.h"

namespace game {

// The key fitted before the pattern can be tried. A click on the closed door plays it into its key
// frame: with the key held the fit empties `icons` and closes the inventory, and the door plays the
// key in from `label` to its fitted frame; without it the door rattles back to frame 1. A wrong pattern
// goes back to `label` (a step of the door's run); the click is armed there and on the fitted frame too.
struct GridKey {
    std::string flag{};                // the key's held-item flag
    std::vector<std::string> icons{};  // emptied by the fit, in this order (the key's and any the fit retires)
    int frame = 2;                     // the key frame
    std::string sound = kRattle;       // follows the test, with the key or without
    int failEnd = 7;                   // without the key: back to frame 1, stopped
    std::string label = "in";          // with the key: go there and play
    int fitted = 10;                   // stops with the key in; a click from here tries the pattern
};

struct GridDoor {
    std::optional<GridKey> key{};  // none: a click from frame 1 tries the pattern
    CheckButton door{};            // the click, the pattern test, the wrong pattern's way back, and the
                                   // open frame, which it must name
};

rt::Behaviour gridDoor(const StageConventions& s, const GridDoor& p);

}  // namespace game
