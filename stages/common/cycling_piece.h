#pragma once
// A cycling piece (a colour piece, brick, button, dial, tile, square or stick): each click steps it
// one frame on, and its frames set and clear flags where its stage keeps them. A piece may carry
// the flags of several codes (a multi-code dial lock); each check reads its own.
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/conventions.h"

namespace game {

// On entering `frame` the piece sets `flag` to `value`.
struct FlagMark {
    int frame = 0;
    std::string flag{};
    bool value = true;
};

// The marks of a piece with one wanted frame: its flag is set there and cleared on the next frame.
std::vector<FlagMark> wantedFrame(int wanted, const std::string& flag);

// The marks of a one-hot piece: on frame `blank` every flag is false; on frame blank + k flag k (from 1)
// is true and the others false, so at most one of them holds at a time.
std::vector<FlagMark> oneHot(const std::vector<std::string>& flags, int blank = 1);

// The marks of a piece whose wanted frame is its last: its flag is set there and cleared on frame 1, which
// the click past the end brings it back to (and which it shows when first created).
std::vector<FlagMark> wantedLast(int last, const std::string& flag);

// The marks of a two-state piece of an on/off grid (frame 1 off, frame 2 on): its flag false on
// frame 1, true on frame 2. With two positions a click on frame 2 plays on into frame 1, off again.
std::vector<FlagMark> onOff(const std::string& flag);

// Each frame runs, in this order: its stop, its marks, its sound, the arming of the click (frame 1),
// the wrap.
struct CyclingPiece {
    int positions = 0;                   // frames 1..positions stop; later frames pass in one click
    std::vector<int> stops{};            // or these frames stop (a chain that runs between its positions)
    std::vector<FlagMark> marks{};
    std::optional<FlagsOn> on{};         // where the marks are kept; the stage's flags unless given
    int wrap = 0;                        // a frame that goes to `wrapTo` and stops; 0: the timeline wraps
    int wrapTo = 1;
    bool clickable = true;               // false: turned only by a step control
    rt::Pointer input = rt::Pointer::Release;
    std::optional<Guard> guard{};        // the stage's room guard unless given
    std::string sound{};                 // empty for a silent piece
    bool soundOnClick = true;            // played on each click
    std::vector<int> soundFrames{};      // also played on entering these frames
    std::string press{};                 // child played on each click (the press look)
    int toContainer = 2;
};

rt::Behaviour cyclingPiece(const StageConventions& s, const CyclingPiece& p);

// A dial of a code pad: `positions` stopped frames, its flag true on `wanted` and false on the next frame,
// each click with the screw sound; from its last position a click plays it round to frame 1.
CyclingPiece codeDial(int positions, int wanted, const std::string& flag);

}  // namespace game
