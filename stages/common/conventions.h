#pragma once
// A stage's settings, stated once in its unit and taken by its blocks: its number, from which the names
// of its saves follow, and how it keeps its state: where its flags live, where its click guard is kept and
// which clicks test it, and how its inventory opens and closes. A class restates only what differs from
// its stage (an unguarded arrow in a guarded stage, say).
#include <stdexcept>
#include <string>

#include "shell/numbering.h"
#include "stages/common/guard.h"

namespace game {

// How the stage inventory opens (from frame 1) and closes (from frames 2 and 3).
enum class InventoryOpen {
    Play,     // plays on, reaching frame 2 at the next tick
    StepOn,   // one frame on at once
    Frame2,   // to frame 2 and stop
};
enum class InventoryClose {
    Frame1,    // to frame 1 from either frame: closing drops the selection
    StepBack,  // one frame back: from the item-held frame the selection stays
};

struct InventoryClicks {
    InventoryOpen open = InventoryOpen::StepOn;
    InventoryClose close = InventoryClose::StepBack;
    bool openGuarded = false;  // tests the stage's guard where it is kept
    bool closeGuarded = false;
};

// What of an item icon's click the stage's guard holds back.
enum class IconGuard {
    None,      // nothing
    FlagOnly,  // the held-item flag; the inventory goes to its item-held frame in any case
    Both,      // the flag and the inventory
};

struct StageConventions {
    int number = 0;                      // the stage, 1 to 44; 0 for the classes that stages share
    FlagsOn flags = FlagsOn::Container;  // where the held-item, done and puzzle flags live
    Guard keeper = Guard::None;          // where `busy` and `objectup` are kept; None: nowhere
    Guard guard = Guard::None;           // the guard that room objects test, unless a class states its own
    InventoryClicks inventory{};
    IconGuard icons = IconGuard::None;

    // The same stage with room objects that test `g` by default.
    constexpr StageConventions roomGuard(Guard g) const {
        StageConventions s = *this;
        s.guard = g;
        return s;
    }
    // The conventions of a group, for its stage `n`.
    constexpr StageConventions stage(int n) const {
        StageConventions s = *this;
        s.number = n;
        return s;
    }
};

// The stage's number, for a class that saves the stage or names it: only a stage's own classes do.
inline int stageNumber(const StageConventions& s) {
    if (s.number < 1 || s.number > kStages)
        throw std::logic_error("a class that saves or names its stage is bound with its stage's number");
    return s.number;
}

// Stages 1 to 4: GameRoot keeps the flags and the guard, which the inventory, the icons and, unless a
// stage says otherwise, the room objects test. Closing the inventory always drops the selection.
inline constexpr StageConventions kFlagsOnGameRoot{
    .flags = FlagsOn::GameRoot,
    .keeper = Guard::GameRoot,
    .guard = Guard::GameRoot,
    .inventory = {.open = InventoryOpen::Play,
                  .close = InventoryClose::Frame1,
                  .openGuarded = true,
                  .closeGuarded = true},
    .icons = IconGuard::Both,
};

// Stages 5 to 9: the scene container keeps the flags and the guard; only closing the inventory and an
// icon's flag test the guard, which the container's init frame opens.
inline constexpr StageConventions kFlagsOnGuardedContainer{
    .flags = FlagsOn::Container,
    .keeper = Guard::Container,
    .guard = Guard::None,
    .inventory = {.closeGuarded = true},
    .icons = IconGuard::FlagOnly,
};

// Stages 10 on: the scene container keeps the flags and no guard; no click tests one.
inline constexpr StageConventions kFlagsOnContainer{};

// Stage 42: the scene container keeps the flags and the guard, and every click of the stage tests it:
// room objects, pieces, arrows, icons, and the inventory, which plays open and steps back to close.
inline constexpr StageConventions kEveryClickGuarded{
    .flags = FlagsOn::Container,
    .keeper = Guard::Container,
    .guard = Guard::Container,
    .inventory = {.open = InventoryOpen::Play, .openGuarded = true, .closeGuarded = true},
    .icons = IconGuard::Both,
};

}  // namespace game
