#pragma once
// The press sequence: a close-up puzzle that counts exactly five presses, on whatever squares they
// fall. Its logic clip, in the view's panel, counts them by its frames and tests on the fifth: solved
// if none was on a wrong square, failed otherwise. Which right squares, in which order, does not matter.
// Solved, it plays its target open, closes the view and chimes; failed, it plays its error frames, which
// further presses cannot carry past, until the error animation (a refusal clip of the logic clip on its
// error frames) sends it back to frame 1 to count again. The wrong mark is a flag where the stage keeps
// its flags, cleared on each opening of the view. Lay the target's hit area on its closed frame only: a
// click on the open target would open the view again, and a second solve would play it on, closed.
#include <string>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

// The logic clip. Frame 1 stops and clears `flag`; frames 2..presses stop, one per press counted;
// frame presses+1 stops and tests.
struct PressSequence {
    int presses = 5;
    std::string flag = "wrongsquare";  // true once a wrong square was pressed
    std::string errorLabel = "error";  // failed: stops there and plays `errorSound`
    std::string errorSound = "error";
    int holdFrame = 16;                // the last error frame: back to `holdTo`, stopped
    int holdTo = 14;
    std::string doneLabel = "done";    // solved: the target plays on, the container goes back, it stops
    std::string target{};              // below the scene container, played on from where it stands
    std::string returnLabel{};         // the room the view closes to
    std::string doneSound = "ding2";   // played after the view is closed
    int toContainer = 2;
};

rt::Behaviour pressSequence(const StageConventions& s, const PressSequence& p);

// A right square, inside the logic clip, one stopped frame: a release plays its square light (the
// logic clip's child `light`) on, then the logic clip on.
rt::Behaviour rightSquare(const std::string& light);

// A wrong square, inside the logic clip: a release plays it on through its press run (frame 2 plays
// `sound`; `runEnd` goes back to frame 1, or the run wraps there), plays the logic clip on and sets the
// sequence's flag true.
struct WrongSquare {
    std::string flag = "wrongsquare";
    std::string sound = "screwwav";
    int runEnd = 0;  // 0: the timeline wraps into frame 1, which stops
    int toContainer = 3;
};

rt::Behaviour wrongSquare(const StageConventions& s, const WrongSquare& p);

}  // namespace game
