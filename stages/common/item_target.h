#pragma once
// An item target: frame 1 waits; a release plays it into frame 2, the test frame, which plays its
// test sound and, with the held-item flag true on GameRoot, takes the item and plays from the
// success label; otherwise it plays on through the failure run, whose last frame returns to frame 1.
#include <map>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/guard.h"

namespace game {

struct ItemTarget {
    std::string flag{};                   // held-item flag on GameRoot
    std::string icon{};                   // emptied when the item is taken
    std::string testSound = "rattle";     // frame 2, with the item or without
    int failEnd = 20;                     // last frame of the failure run: back to frame 1, stopped
    std::string successLabel = "open";
    std::map<int, std::string> sounds{};  // sounds of the success run, by frame
    int openFrame = 0;                    // the success run stops here
    Guard guard = Guard::GameRoot;
    int toContainer = 2;
};

rt::Behaviour itemTarget(const ItemTarget& p);

// A target that takes two items in turn: the first as an item target that also clears its own flag
// and goes to a label that swings it open, the second on the open frame's `playnowbutton2`, where a
// step without the item goes back one frame, silently.
struct TwoItemDoor {
    std::string firstFlag{}, firstIcon{};
    int firstFailEnd = 15;
    std::string openLabel = "unlock";       // its frame plays `openSound` and plays on
    std::string openSound = "unlock";
    int openFrame = 38;                     // stops; arms `playnowbutton2`
    std::string secondFlag{}, secondIcon{};
    std::string litSound = "firefadeout";  // openFrame+1 tests the second item; openFrame+2 stops lit
    Guard guard = Guard::GameRoot;
    int toContainer = 2;
};

rt::Behaviour twoItemDoor(const TwoItemDoor& p);

}  // namespace game
