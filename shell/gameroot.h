#pragma once
// GameRoot: the outermost clip, its frame map and its members.
#include "platform/behaviour.h"

namespace game {

// Start-up, title, splash reset and the dress-up frames.
void addScreenFrames(rt::Behaviour& b);
// The 44 stage frames with their tracks.
void addStageFrames(rt::Behaviour& b);
// The menu frame and the advertising check.
void addMenuArrival(rt::Behaviour& b);

rt::Behaviour gameRootBehaviour();

}  // namespace game
