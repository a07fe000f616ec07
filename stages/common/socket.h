#pragma once
// A socket taking N items: a target that takes its items one per click, in any order, and acts
// once the last one is in. Each take empties the item's icon (or, for a tool that stays, shows it
// again) and closes the inventory, which clears every held-item flag, so one click takes at most one
// item: the first selected one in test order.
// The count lives in a step counter beside the socket, in the socket's own stopped frames, or in one
// done flag per item where the stage keeps its flags.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/conventions.h"

namespace game {

struct SocketItem {
    std::string flag{};   // held-item flag
    std::string icon{};   // icon under inventoryg.objects, emptied when the item is taken
    std::string done{};   // done-flag form: set true when taken
    std::string shows{};  // done-flag form: child of the socket sent to frame 2 when taken
};

struct Socket {
    std::vector<SocketItem> items{};  // in test order
    int toContainer = 2;
    rt::Pointer event = rt::Pointer::Release;  // on `playnowbutton`, armed on frame 1
    bool keepsItems = false;  // a tool that stays: the take flashes the inventory and shows its icon again
    int testFrame = 0;  // 0: the click handler takes; otherwise the click plays on to this frame,
                        // which stops and takes
    // What a take does besides emptying the icon and closing the inventory:
    std::string counter{};     // step-counter form: the sibling played one frame on
    bool stepSelf = false;   // own-frames form: the socket plays itself on to its next stopped frame
    std::string stepsChild{};  // and this child of it too, which shows and sounds each take
    int takenFrame = 0;      // the socket shows a take by going to this frame and stopping there
    std::string takenSound{};  // played on entering `takenFrame`
    int runFrame = 0;        // done-flag form: with every done flag true the socket plays from here
};

rt::Behaviour socket(const StageConventions& conventions, const Socket& s);

// A socket moved by a step control: it has no hit area of its own, and the step control shown on its
// waiting frames plays it on into a test frame. Each test frame stops and, with the item held, takes it
// and plays on into the next step; without it the socket stands there, or, with `backOnRefusal`, goes
// back to the waiting frame before it, where the step control shows again and the item can come later.
struct SteppedSocket {
    std::string flag{};             // held-item flag of the item it takes, once per test frame
    std::string icon{};             // emptied at each take
    std::vector<int> testFrames{};  // in order; the frame before each one waits
    bool backOnRefusal = false;
    int toContainer = 2;
};

rt::Behaviour steppedSocket(const StageConventions& conventions, const SteppedSocket& s);

// A step counter: a clip without a hit area whose frames 1..`waiting` stop, one per item taken so
// far; each socket plays it one frame on, and the play from the last waiting frame runs on into
// the frames that act (the stage's own scripts on those frames), or into frame waiting + 1, which
// stops and sets `doneFlag` true on the scene container.
struct StepCounter {
    int waiting = 1;
    std::string doneFlag{};
    int toContainer = 2;
};

rt::Behaviour stepCounter(const StepCounter& s);

}  // namespace game
