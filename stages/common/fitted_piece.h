#pragma once
// A fitted piece: a cycling piece that stays empty on frame 1 until another clip fits its item and
// moves it to frame 2. From frame 2 on each turn plays it one frame on with its step sound; its right
// frame sets its flag where the stage keeps its flags and the next frame clears it; the frame after
// the last position goes back to frame 2, never to the empty frame 1. Its step sound plays on each turn,
// or on entering each of its sound frames. A piece without a hit area of its own is turned by a step
// control inside it, which the assets show from frame 2 on only.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/chain_steps.h"
#include "stages/common/conventions.h"
#include "stages/common/cycling_piece.h"

namespace game {

struct FittedPiece {
    std::string flag{};       // lock flag
    int toContainer = 3;
    int right = 2;          // the position (frame) that sets the flag
    int last = 2;           // the last position; frame last + 1 goes back to frame 2
    std::string hitArea = "playnowbutton";  // the turn, armed on frame 2; empty: a child step control turns it
    rt::Pointer event = rt::Pointer::Press;
    std::string sound = "screwwav";  // empty for none
    bool soundOnClick = true;        // played on each turn of its own hit area
    std::vector<int> soundFrames{};  // also played on entering these frames
};

rt::Behaviour fittedPiece(const StageConventions& s, const FittedPiece& p);

// A socket dial: a fitted piece that takes its item itself. Frame 1 is the empty socket, whose click
// fits the held item and plays on (without it the click does nothing); from frame 2 on it is the
// cycling piece `turns`, turned by a step control inside it, whose wrap frame goes back to frame 2,
// never to the empty socket.
struct SocketDial {
    HandlerItemStep fit{};
    CyclingPiece turns{};  // its positions count from frame 1, the empty socket
};

rt::Behaviour socketDial(const StageConventions& s, const SocketDial& p);

}  // namespace game
