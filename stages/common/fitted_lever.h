#pragma once
// A fitted lever (a lever, slot or socket): it first takes an item like an item target and shows it
// fitted on its labelled fitted frame, which arms the pull; the pull plays it to a check frame that
// tests a dial lock. With the code it opens a sibling, or itself from a label; otherwise it runs on to
// a frame that sends it back to the fitted frame, the item still fitted. One without a code opens at
// every pull.
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/check.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/take.h"

namespace game {

// Fitting: a click on `playnowbutton` plays the lever into frame 2, the test frame.
struct Fit {
    Take take{};                          // the item that fits
    std::string label{};                  // the fitted frame
    rt::Pointer event = rt::Pointer::Release;
    TestSound testSound{};                // on frame 2, with the item or without
    bool plays = false;                   // go to the fitted label and play (else stop there)
    int lateTest = 0;                     // a last failure frame that tests again, else back to frame 1
};

// Pulling: armed on the fitted frame, it plays the lever on towards the check frame.
struct Pull {
    std::string hitArea = "playnowbutton2";
    rt::Pointer event = rt::Pointer::Release;
    std::string sound{};                  // played on every entry into the fitted frame
    std::vector<int> frames{};            // further frames that arm the pull
    int back = 0;                         // a wrong code ends here, back to the fitted frame
};

struct FittedLever {
    Fit fit{};
    Pull pull{};
    Check check{};
    Run run{};                            // the failure runs' way back, the pull's and the opening's sounds
    std::optional<Guard> guard{};         // both clicks; the stage's room guard unless given
    int toContainer = 2;
};

rt::Behaviour fittedLever(const StageConventions& s, const FittedLever& p);

}  // namespace game
