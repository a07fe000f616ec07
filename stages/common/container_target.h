#pragma once
// Item targets and wanting characters of stages 5 on: they test a held-item flag on the scene
// container and, with it, empty the icon, close the inventory and play their success frames.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/finale.h"

namespace game {

// Empties `icon` and closes the inventory (in the order given), clearing `flag` if not empty.
void takeHeldItem(rt::Clip& container, const std::string& icon, bool iconFirst, const std::string& clearFlag);

// Where an item target tests its flag.
enum class TestAt {
    Frame2,  // the click plays it on into frame 2, which tests
    Frame1,  // every entry into frame 1 tests; frame 1 does not stop
    Click,   // the click handler itself tests; without the item it does nothing
};

// A success that shows a new item, as an exchange does.
struct Give {
    int frame = 0;      // stops here, flashes the inventory and shows `icon`
    std::string icon{};
};

struct ContainerTarget {
    std::string flag{};                 // held-item flag on the container
    std::string icon{};                 // emptied when the item is taken
    TestAt testAt = TestAt::Frame2;
    std::string testSound{};            // created and played on the test frame
    bool soundAfterTest = false;      // the test sound follows the test
    bool iconFirst = true;            // empty the icon before closing the inventory
    bool clearFlag = false;           // also set the flag false itself
    std::string successLabel{};         // go there and play
    int successFrame = 0;             // TestAt::Click: go there and stop
    Give give{};
    Run run{};
    int toContainer = 2;
};

rt::Behaviour containerTarget(const ContainerTarget& p);

// The stage finale on one frame of the goal clip.
struct GoalFinale {
    int frame = 0;          // the goal clip's frame that runs it
    Finale finale{};        // pose, overlay, save
    int toRoot = 3;
    bool stop = true;       // a ride clip runs on through its finale
    std::string sound{};    // played first, where the goal clip has one
};

void addFinale(rt::Behaviour& b, const GoalFinale& f);

struct ContainerCharacter {
    std::string flag{};                 // held-item flag
    std::string doneFlag{};             // counted items: tested with the flag
    std::string icon{};
    bool iconFirst = true;
    bool clearFlag = false;
    bool happyPlays = true;           // success goes to frame 3 and plays (else stops there)
    bool playsParent = false;         // success plays the parent (a ride clip) on instead
    // Without a refusal clip of its own the character goes straight back to its waiting frame
    // after a failed test, so the item can be brought later.
    bool backOnRefusal = true;
    Run run{};
    GoalFinale finale{};
    int toContainer = 2;
};

rt::Behaviour containerCharacter(const ContainerCharacter& p);

}  // namespace game
