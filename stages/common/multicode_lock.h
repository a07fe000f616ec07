#pragma once
// Dials, tiles and squares: cycling pieces whose frames set and clear flags on the scene container.
// A piece may carry the flags of several codes (a multi-code dial lock); each check reads its own.
// Also the checks that read a code and open something, and what they open.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/dial_lock.h"

namespace game {

// On entering `frame` the piece sets `flag` to `value` on the container.
struct FlagMark {
    int frame = 0;
    std::string flag{};
    bool value = true;
};

struct DialPiece {
    int positions = 0;                 // frames 1..positions stop; later frames pass in one click
    std::vector<FlagMark> marks{};
    int wrap = 0;                      // a frame that goes to frame 1 and stops; 0: the timeline wraps
    std::string sound{};                 // created on frame 1, played on each click
    std::string press{};                 // child played on each click (the press look)
    bool clickable = true;             // false: turned only by a step control
    int toContainer = 2;
};

rt::Behaviour dialPiece(const DialPiece& p);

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
