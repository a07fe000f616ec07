#pragma once
// A fitted lever: it first takes an item like an item target and shows it fitted on a labelled
// frame that arms `playnowbutton2`; the pull plays it to a check frame that tests a dial lock. With
// the code it opens itself from a label or stops and plays a sibling; otherwise it runs on to a
// frame that sends it back to the fitted frame, the item still fitted.
#include <map>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/dial_lock.h"
#include "stages/common/guard.h"

namespace game {

struct FittedLever {
    std::string flag{};                   // held-item flag on GameRoot
    std::string icon{};
    bool clearFlag = false;               // also sets its own flag false on fitting
    std::string testSound = "rattle";     // frame 2, with the item or without
    int failEnd = 11;                     // failure run's last frame: back to frame 1
    std::string fittedLabel{};
    std::string fittedSound{};            // played on every entry into the fitted frame, if any
    rt::Pointer pull = rt::Pointer::Release;
    int checkFrame = 0;
    DialLock lock{};
    std::string openLabel{};              // success: go there and play (empty: see `sibling`)
    std::string sibling{};                // success: stop on the check frame and play this sibling
    int failBack = 0;                     // failed-check run's last frame: back to the fitted label
    int openFrame = 0;                    // the opening run stops here
    std::map<int, std::string> sounds{};  // further sounds, by frame (pull, check, opening)
    Guard guard = Guard::GameRoot;
    int toContainer = 2;
};

rt::Behaviour fittedLever(const FittedLever& p);

}  // namespace game
