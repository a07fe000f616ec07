#pragma once
// The take of a held item, shared by the blocks that test for one (item targets, wanting characters,
// fitted levers): the item tested where the stage keeps its flags, what taking it does, the sound of the
// test, and how the clip goes on after a success, which is one choice of several.
#include <string>
#include <variant>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/sounds.h"
#include "stages/common/stage_reach.h"

namespace game {

struct Take {
    std::string flag{};           // held-item flag
    std::string doneFlag{};       // counted items: must be true with `flag`
    std::string icon{};           // emptied when the item is taken
    bool keepsTool = false;       // the item is a tool that stays: its icon is shown again, not emptied;
                                  // only the inventory closes
    bool iconFirst = true;        // empty the icon before closing the inventory
    bool clearFlag = false;       // also set `flag` false itself
    bool flashes = false;         // the take also flashes the inventory
    std::string setsFlag{};       // a stage flag set true, before the item is taken
    std::string counter{};        // a sibling (a step counter) played one frame on, first of all
    std::vector<Drive> drives{};  // clips sent to frames, next (its children: steps 0; a sibling: steps 1)
    std::string roomLabel{};      // last, the scene container goes to this labelled room and stops
};

// Whether the item of `t` is held (with its done flag, for counted items).
bool holds(const StageReach& reach, const Take& t);

// Takes the item from the clip of `reach`: the counter stepped, the clips driven, the stage flag raised,
// the item taken (or the tool shown again), the inventory flashed, the room changed, in that order.
void take(const StageReach& reach, const Take& t);

// A sound the test frame plays, with the item or without: before the test, or after it.
struct TestSound {
    std::string name{};  // empty for none
    bool afterTest = false;

    void before(rt::Clip& c) const {
        if (!name.empty() && !afterTest) c.playSound(name);
    }
    void after(rt::Clip& c) const {
        if (!name.empty() && afterTest) c.playSound(name);
    }
};

// The rattle that most doors, lids and locks give after their test.
inline const TestSound kRattleAfterTest{.name = kRattle, .afterTest = true};

// A frame of the clip, by number or by label.
using Frame = std::variant<int, std::string>;

// How the clip goes on after a success, once the item is taken.
struct PlayFrom {  // goes there and plays
    Frame at{};
};
struct StopAt {  // goes there and stops
    Frame at{};
};
struct PlayOn {};      // plays on from where it stands
struct StayOnTest {};  // stops where it tested, and the clips its take drives carry the success on
struct FreeParent {    // the clip it lies in goes to `frame` and stops
    int frame = 0;
};
struct PlayParent {  // the clip it lies in plays on, from `frame` where one is given
    int frame = 0;
};
// An exchange: it plays from `from` on to `frame` (or, with `from` 0, goes to `frame` at once), which
// stops, flashes the inventory and shows the new item's icon.
struct Gives {
    Frame from = 0;
    int frame = 0;
    std::string icon{};
    bool playsIcon = false;  // the icon plays on from its empty frame into view, a tick later
    int thenFrame = 0;       // then it goes to this frame and stops: an exchange that serves again
};
using Success = std::variant<PlayFrom, StopAt, PlayOn, StayOnTest, FreeParent, PlayParent, Gives>;

// Sends `c` on after its success.
void succeed(rt::Clip& c, const Success& s);

// Adds to `b` the frames its success runs besides (the frame of an exchange's new item), for a clip
// `toContainer` steps below the scene container.
void addSuccessFrames(rt::Behaviour& b, const Success& s, int toContainer);

}  // namespace game
