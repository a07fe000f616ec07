#pragma once
// The checks of a multi-code dial lock: each reads its own code from the flags its cycling pieces
// keep on the scene container, and opens something; and what they open.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/dial_lock.h"

namespace game {

// What a passed check opens.
enum class From { Container, Parent };
struct Opens {
    From from = From::Parent;
    std::string path{};          // below the starting clip; empty: the starting clip itself
    std::string label{};         // go there and play; empty: play on from where it stands
    int containerFrame = 0;    // then the container goes to this room frame and stops
};

// Runs `o` for a check `toContainer` steps below the container.
void openTarget(rt::Clip& self, const Opens& o, int toContainer);

struct CodeCheck {
    rt::Pointer event = rt::Pointer::Release;
    std::string clickSound{};            // created on frame 1, played on the click
    std::string press{};                 // child played on the click
    int testFrame = 2;
    std::vector<int> armFrames{};        // later frames whose hit area takes the same click (a lever
                                         // that stopped open is clicked on from there)
    std::vector<std::string> flags{};    // the code
    Opens opens{};
    std::string testSound{};             // played on the test frame after the test, whatever it gave
    Run run{};                           // the way back to frame 1 after a wrong code
    int toContainer = 2;
};

// A click plays the button to its test frame: a right code stops it there and opens its target,
// a wrong one lets it play on back to frame 1.
rt::Behaviour codeCheck(const CodeCheck& p);

}  // namespace game
