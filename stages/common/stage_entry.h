#pragma once
// Stages 1 to 4 keep their flags on GameRoot, which outlives a visit: entering the stage frame sets the
// click guard's `busy` false and then the stage's flags, in the order given. The stage's unit adds this
// to GameRoot's stage frame, after the shell's own steps there (the visit, the track, the stop).
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/conventions.h"

namespace game {

void clearOnStageEntry(rt::Registry& r, const StageConventions& s, std::vector<std::string> flags);

}  // namespace game
