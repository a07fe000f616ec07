#pragma once
// A wanting character: frame 1 waits; a release plays it into frame 2, the test frame. With its
// held-item flag true on GameRoot it takes the item and goes to its success frame; otherwise it
// stands on frame 2 while its refusal clip (a child shown there) plays and sends it back to frame 1.
#include <map>
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/finale.h"
#include "stages/common/guard.h"

namespace game {

struct WantingCharacter {
    std::string flag{};                   // held-item flag on GameRoot
    std::string icon{};                   // emptied when the item is taken
    std::string testSound{};              // played on frame 2 before the test, if any
    int successFrame = 3;                 // go to and stop here on success (or `successLabel`)
    std::string successLabel{};
    std::map<int, std::string> sounds{};  // frames of the success run: stop there and play the sound
    int finaleFrame = 0;                  // frame that runs `finale` (0: none)
    std::optional<Finale> finale{};
    Guard guard = Guard::GameRoot;
    int toContainer = 2;
};

rt::Behaviour wantingCharacter(const WantingCharacter& p);

}  // namespace game
