#pragma once
// A wanting character: frame 1 waits; a release plays it into frame 2, the test frame, which
// stops. With its held-item flag true (and its done flag, for counted items) it takes the item and
// goes on as its success says. Otherwise it stands on frame 2 while its refusal clip (a child shown
// there) plays and sends it back to frame 1, or, without a refusal clip, goes straight back.
#include <optional>

#include "platform/behaviour.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"
#include "stages/common/finale.h"
#include "stages/common/take.h"

namespace game {

struct WantingCharacter {
    Take take{};
    TestSound testSound{};        // played on frame 2, if any
    Success success = StopAt{3};
    // Without a refusal clip of its own the character goes back to its waiting frame after a
    // failed test, so the item can be brought later.
    bool backOnRefusal = false;
    Run run{};                    // the success run's stops and sounds
    GoalFinale finale{};          // GameRoot is one step above the container, whatever `toRoot` says
    std::optional<Guard> guard{};  // the stage's room guard unless given
    int toContainer = 2;
};

rt::Behaviour wantingCharacter(const StageConventions& s, const WantingCharacter& p);

}  // namespace game
