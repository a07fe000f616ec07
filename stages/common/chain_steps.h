#pragma once
// Small steps shared by the room-object mechanics of the jungle and cave stages: reaching the
// stage inventory through the scene container, and an item used straight from a release handler.
// Taking an item (icon emptied, inventory closed) is `takeItem` of stage_reach.h.
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"

namespace game {

// The inventory, its icons and its flash, reached from a clip `toContainer` parent steps below the scene container.
struct StageReach {
    rt::Clip& self;
    int toContainer = 2;

    rt::Clip& container() const { return self.up(toContainer); }
    rt::Clip& root() const { return self.up(toContainer + 1); }
    rt::Clip& icon(const std::string& name) const;
    void showIcon(const std::string& name) const { icon(name).gotoAndStop(2); }
    void emptyIcon(const std::string& name) const { icon(name).gotoAndStop(1); }
    void closeInventory() const;
    void flashInventory() const;
};

// An item used from a release handler instead of a test frame: without the item the click does nothing.
struct HandlerItemStep {
    int frame = 1;                            // the waiting frame; it stops the clip
    std::string hitArea = "playnowbutton";
    std::string flag{};                         // held-item flag on GameRoot
    std::string icon{};                         // emptied when the item is used
    std::string enterSound{};                   // played on entering the waiting frame, if any
    std::string useSound{};                     // played when the item is taken, if any
};

// Frame script of one HandlerItemStep: stop, sound, and the release handler that takes the item and plays on.
rt::Script handlerItemStep(HandlerItemStep step, int toContainer);

}  // namespace game
