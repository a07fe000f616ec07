#pragma once
// A pickup: an item lying in a room. A release plays it on; on its picked frame it stops, flashes
// the inventory and shows its icon in `inventoryg.objects`. It sets no flag.
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

enum class ShowIcon {
    Play,        // the icon plays from its empty frame into frame 2, one tick later
    GotoFrame2,  // the icon goes to frame 2 at once
};

enum class Flash {
    FromFrame2,  // circleflash goes to frame 2 and plays
    PlayOn,      // circleflash plays on from where it stands
};

struct Pickup {
    std::optional<Guard> guard{};         // the stage's room guard unless given
    int toContainer = 2;                  // 2 in the room holder, 3 inside a room object
    std::string hitArea = "playnowbutton";
    std::string icon{};                   // instance in inventoryg.objects
    ShowIcon show = ShowIcon::GotoFrame2;
    Flash flash = Flash::FromFrame2;
    std::string clickSound{};             // played on the click itself, if any
    int pickedFrame = 2;                  // later than 2 where a pick animation runs first
    std::map<int, std::string> sounds{};  // sounds of the pick animation, by frame
    std::vector<std::string> empties{};   // icons sent to their empty frame as the item shows (the ball
                                          // takes the bat's slot), whether or not they were shown
};

rt::Behaviour pickup(const StageConventions& s, const Pickup& p);

// One of a stage's pickups that differ only in their item and depth: a stage binds them as a table, each
// one like `like` (by default plain: picked on frame 2, its icon sent there) with its own icon and depth.
struct PlainPickup {
    const char* symbol;
    const char* icon;
    int toContainer = 2;
};

void bindPickups(rt::Registry& r, const StageConventions& s, std::initializer_list<PlainPickup> pickups,
                 const Pickup& like = {});

}  // namespace game
