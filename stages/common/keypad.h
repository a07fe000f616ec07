#pragma once
// The keypad with display: a close-up view whose panel holds nine keys `button01`..`button09`, a
// display `numbers` and a close hit area. Every press steps the display one place; the display's
// frame after its last place plays the panel on to frame 2, which judges the whole entry. A press
// counts as right only on the right-key overlay that lies over the place's right key; any key pressed
// sets `numberscorrect` false on the scene container. A right entry opens the target and returns to
// the room; a wrong one plays the panel's "error" run, which clears the display for a new entry.
//
// One display class serves the keypads of several stages, so on each resting frame it carries the
// right-key overlays of all of them; the panel's code says which one takes clicks there, and the others
// are hidden.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/check.h"

namespace game {

// The role of a keypad panel's class, which its display and overlays reach.
inline const std::string kKeypadPanel = "keypad panel";

struct KeypadPanel {
    std::vector<std::string> code{};      // the right-key overlay class of each place, first place first
    std::string close = "playnowbutton";  // its close hit area, on release
    std::string room{};                   // the room label the close and a right entry send the container to
    Opens opens{};                        // what a right entry opens (from the container, one step up)
};

// Frame 1 sets `numberscorrect` true, frame 2 judges, "error" .. 11 plays `error`, 33 clears the
// display and sets the flag true for the next entry, which the player may begin at once: the panel runs
// on past its last frame back to frame 1, where an entry begun meanwhile goes on as it stands.
rt::Behaviour keypadPanel(const KeypadPanel& p);

// The display: frames 1 to `places` rest, the next one plays the panel on, frame 12 rests on frame 9.
rt::Behaviour keypadDisplay(int places);

// A key (the wrong key): sets `numberscorrect` false, steps the display, plays its press look `button`.
rt::Behaviour keypadKey(const std::string& sound = "");

// A right-key overlay: plays the press look of the panel's key `key` (1 to 9) and steps the display.
rt::Behaviour rightKeyOverlay(int key, const std::string& sound = "");

// The instance name of key `key` in the panel: `button01`..`button09`.
std::string keyName(int key);

}  // namespace game
