#pragma once
// A cycling piece: each click steps it one frame on, and it holds its flag true exactly while it
// stands on its wanted frame (set on entering it, cleared on entering the next frame). A
// pass-through last frame runs on into frame 1 by itself.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/dial_lock.h"
#include "stages/common/guard.h"

namespace game {

struct CyclingPiece {
    int frames = 4;                      // frames 1..frames
    bool passThrough = false;            // the last frame does not stop
    int wanted = 1;
    std::string flag{};
    FlagsOn on = FlagsOn::GameRoot;
    bool clearOnFrame1 = false;          // frame 1 also sets the flag false
    rt::Pointer input = rt::Pointer::Release;
    std::string sound{};                 // "screw", or empty for a silent piece
    bool soundOnClick = true;            // on the click; otherwise on entering `soundFrames`
    std::vector<int> soundFrames{};
    Guard guard = Guard::GameRoot;
    int toContainer = 2;
};

rt::Behaviour cyclingPiece(const CyclingPiece& p);

}  // namespace game
