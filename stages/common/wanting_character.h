#pragma once
// A wanting character: frame 1 waits; a release plays it into frame 2, the test frame, which
// stops. With its held-item flag true (and its done flag, for counted items) it takes the item and
// goes to its success frame. Otherwise it stands on frame 2 while its refusal clip (a child shown
// there) plays and sends it back to frame 1, or, without a refusal clip, goes straight back.
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/finale.h"
#include "stages/common/item_target.h"

namespace game {

struct WantingCharacter {
    std::string flag{};                // held-item flag
    std::string doneFlag{};            // counted items: must be true with `flag`
    std::string icon{};                // emptied when the item is taken
    bool iconFirst = true;             // empty the icon before closing the inventory
    bool clearFlag = false;            // also set `flag` false itself
    std::string setsFlag{};            // a stage flag set true on success, before the item is taken
    std::string testSound{};           // played on frame 2 before the test, if any
    int successFrame = 3;              // where a success goes (or `successLabel`)
    std::string successLabel{};
    bool successPlays = false;         // go there and play (else stop there)
    bool playsOn = false;              // a success plays on from the test frame instead, into the next one
    bool playsParent = false;          // a success plays the parent (a ride clip) on instead
    int parentFrame = 0;               // with `playsParent`: the parent goes to this frame and plays
    std::vector<Drive> drives{};       // clips a success sends or sets going, first
    // Without a refusal clip of its own the character goes back to its waiting frame after a
    // failed test, so the item can be brought later.
    bool backOnRefusal = false;
    Run run{};                         // the success run's stops and sounds
    Give give{};                       // an exchange: the success frame shows a new item
    GoalFinale finale{};               // GameRoot is one step above the container, whatever `toRoot` says
    std::optional<Guard> guard{};      // the stage's room guard unless given
    int toContainer = 2;
};

rt::Behaviour wantingCharacter(const StageConventions& s, const WantingCharacter& p);

}  // namespace game
