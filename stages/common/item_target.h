#pragma once
// An item target: frame 1 waits; a release plays it into its test frame, which tests the held-item flag
// where the stage keeps it (with a done flag, for counted items). With the item it takes it (icon emptied,
// inventory closed; a tool it does not use up stays shown) and goes on as its success says; otherwise it
// plays on through its failure run, whose last frame goes back to frame 1 (a `back` step of its run). A
// take may first step a counter beside it or send clips to frames.
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/take.h"

namespace game {

// Where an item target tests its flag.
enum class TestAt {
    Frame2,  // the click plays it on into frame 2, which tests
    Frame1,  // every entry into frame 1 tests; frame 1 does not stop
    Click,   // the click handler itself tests; without the item it does nothing
};

struct ItemTarget {
    Take take{};
    TestAt testAt = TestAt::Frame2;
    int testFrame = 2;                   // TestAt::Frame2: a later frame where it rattles first and tests after
    int waitFrame = 1;                   // where it stops and takes its click; frame 1 before it only stops
                                         // (a clip another one readies first)
    TestSound testSound{};               // played on the test frame, with the item or without
    Success success = PlayFrom{"open"};  // in a click that tests, StayOnTest leaves it where it waits
    int takeFrame = 0;                   // a success run that uses the item up on its own frame, later: the
                                         // item stays selected until then
    Run run{};                           // the failure run's way back, the success run's sounds and stop
    std::optional<Guard> guard{};        // the stage's room guard unless given
    int toContainer = 2;
};

rt::Behaviour itemTarget(const StageConventions& s, const ItemTarget& p);

// The test frame of an item target on `frame`, for a clip that runs into its test another way (a pull
// or a step control that plays it on): with the item held it takes it and goes on as its success says.
void addItemTest(rt::Behaviour& b, const StageConventions& s, int frame, const ItemTarget& p);

// A door, plank or brick that its item opens: frame 2 takes the item and runs from "unlock", rattling
// after the test either way; without the item it rattles on and goes back to frame 1 on `back`. The
// opening plays `unlock` on `unlockFrame` and stops open on `openFrame`.
struct ItemDoor {
    std::string flag{};
    std::string icon{};
    int back = 9;
    int unlockFrame = 14;
    int openFrame = 0;
};

ItemTarget itemDoor(const ItemDoor& d);

// A target that takes two items in turn: the first as an item target that also clears its own flag
// and goes to a label that swings it open, the second on the open frame's `playnowbutton2`, where a
// step without the item goes back one frame, silently.
struct TwoItemDoor {
    std::string firstFlag{}, firstIcon{};
    int firstFailEnd = 15;
    std::string openLabel = "unlock";       // its frame plays `openSound` and plays on
    std::string openSound = "unlock";
    int openFrame = 38;                     // stops; arms `playnowbutton2`
    std::string secondFlag{}, secondIcon{};
    std::string litSound = "firefadeout";  // openFrame+1 tests the second item; openFrame+2 stops lit
    std::optional<Guard> guard{};
    int toContainer = 2;
};

rt::Behaviour twoItemDoor(const StageConventions& s, const TwoItemDoor& p);

}  // namespace game
