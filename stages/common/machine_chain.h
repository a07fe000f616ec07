#pragma once
// A machine chain: the anvil takes an item, raises a stage flag and waits on a stopped frame; the
// striker, looping by itself, tests the flag at its blow and plays the anvil on by instance name;
// the anvil clears the flag when its run ends, settles the striker's holder and gives a new item.
// An anvil without a run (a gearbox that keeps its gear) raises the flag for good.
#include <string>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

struct Anvil {
    std::string itemFlag{};             // held-item flag of the item laid on it
    std::string itemIcon{};             // emptied when the item is laid
    std::string chainFlag{};            // a stage flag: true while the item waits for the blow
    std::string placedSound{};          // frame 2, where it waits
    bool takeStops = false;             // the take sends it to frame 2 at once (else it plays on into it)
    int crackFrame = 3;                 // 0: none
    std::string crackSound{};
    int doneFrame = 0;                // stops; clears the flag; second hit area armed; 0: no run
    std::string striker{};              // sibling holding the striker, sent to `strikerDone`
    std::string strikerDone{};
    std::string giveIcon{};             // shown on the frame after `doneFrame`
    int toContainer = 2;
};

struct Striker {
    int swingFrame = 0;
    std::string swingSound{};
    int blowFrame = 0;                // tests the flag; with it set, plays the anvil and stops here
    std::string chainFlag{};
    int toContainer = 3;
    int toAnvilHolder = 2;            // parent steps to the clip that holds the anvil
    std::string anvil{};
    int loopEnd = 0;                  // sends its holder back to frame 1 and loops on
};

rt::Behaviour anvil(const StageConventions& s, const Anvil& p);
rt::Behaviour striker(const StageConventions& s, const Striker& p);
// Another clip of the striker's holder: at its own `frame` it sends the holder to `label`, stopped.
rt::Behaviour holderSettle(int frame, const std::string& label);

}  // namespace game
