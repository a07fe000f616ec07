#pragma once
// Item targets of stages 5 on: they test a held-item flag on the scene container and, with it,
// empty the icon, close the inventory and play their success frames.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/container_run.h"
#include "stages/common/finale.h"
#include "stages/common/stage_reach.h"

namespace game {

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

}  // namespace game
