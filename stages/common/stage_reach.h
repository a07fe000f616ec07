#pragma once
// What a clip of a stage reaches, a fixed number of parent steps up: the scene container, GameRoot one
// step beyond it, the flags where the stage keeps them, and, through the container, the inventory with
// its icons and its flash. A block declares on its behaviour what it reaches, so loading checks every
// placement of its class against the step count.
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"
#include "stages/common/guard.h"

namespace game {

// The roles that blocks give their classes, by which other classes reach them.
inline const std::string kSceneContainer = "scene container";
inline const std::string kInventory = "stage inventory";

// Parent steps from a clip `toContainer` steps below the scene container to where the flags `on` live.
inline int stepsToFlags(FlagsOn on, int toContainer) { return on == FlagsOn::GameRoot ? toContainer + 1 : toContainer; }

// Declares on `b` that its clips reach the scene container `toContainer` parent steps up.
inline rt::Behaviour& reachesContainer(rt::Behaviour& b, int toContainer) {
    return b.reach(toContainer, kSceneContainer);
}

struct StageReach {
    rt::Clip& self;
    int toContainer = 2;
    FlagsOn flags = FlagsOn::Container;

    rt::Clip& container() const { return self.up(toContainer); }
    rt::Clip& root() const { return self.up(toContainer + 1); }
    rt::Clip& holder() const { return flagHolder(flags, container()); }  // where the flags live
    bool isTrue(const std::string& flag) const { return holder().isTrue(flag); }
    void set(const std::string& flag, bool value) const { holder().set(flag, value); }

    rt::Clip& icon(const std::string& name) const;
    void showIcon(const std::string& name) const { icon(name).gotoAndStop(2); }
    void emptyIcon(const std::string& name) const { icon(name).gotoAndStop(1); }
    void closeInventory() const;
    void flashInventory() const;

    // Takes the held item: its icon to the empty frame and the inventory to frame 1, which clears every
    // held-item flag it lists, in that order (or the other); then `clearFlag` false, if one is named.
    void take(const std::string& icon, bool iconFirst = true, const std::string& clearFlag = "") const;
};

// The name of the handler a block gives the hit area: `playNow`, and `playNow2` on the second one.
inline std::string handlerFor(const std::string& hitArea) {
    return hitArea == "playnowbutton" ? "playNow" : "playNow2";
}

// Arms `hitArea` of `c`, a clip `toContainer` steps below the scene container, to play `c` on at `event`
// while `guard` lets the click through.
void armGuarded(rt::Clip& c, Guard guard, int toContainer, const std::string& hitArea = "playnowbutton",
                rt::Pointer event = rt::Pointer::Release);

}  // namespace game
