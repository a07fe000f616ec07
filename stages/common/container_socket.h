#pragma once
// A socket, slot or keyhole of stages 5 on that first takes an item from the inventory and is
// then pulled: the pull tests a code on the scene container and opens a sibling.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/multicode_lock.h"

namespace game {

struct FittedSocket {
    // Fitting.
    std::string flag{};                      // held-item flag of the item that fits
    std::string icon{};
    bool iconFirst = true;
    rt::Pointer fitEvent = rt::Pointer::Release;
    std::string fitSound{};                  // created and played on frame 2
    bool fitSoundAfterTest = false;
    std::string fittedLabel{};               // where the fitted item goes
    bool fitPlays = false;                 // go to the label and play (else stop there)
    int lateTest = 0;                      // a last rattle frame that tests again, else back to frame 1
    // Pulling.
    int fittedFrame = 0;                   // stops, with the pull armed
    std::string fittedSound{};               // played on entering it, if any
    std::string pullHit = "playnowbutton";
    rt::Pointer pullEvent = rt::Pointer::Release;
    std::vector<int> pullFrames{};           // further frames that arm the pull
    int pullSoundFrame = 0;
    std::string pullSound = "LEVERfadeoutwav";
    int testFrame = 0;
    std::vector<std::string> flags{};        // the code
    Opens opens{};
    int pullBack = 0;                      // a wrong code comes back to the fitted label here (0: no code)
    Run run{};                               // the rattle run's way back
    int toContainer = 2;
};

rt::Behaviour fittedSocket(const FittedSocket& p);

}  // namespace game
