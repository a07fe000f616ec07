#pragma once
// A step control: a small button whose click turns another clip one frame on. The named form plays
// a sibling from its frame 2, once per run of its own; the parent form plays its parent at once.
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"

namespace game {

enum class StepForm { Sibling, Parent };

struct StepControl {
    StepForm form = StepForm::Sibling;
    std::string sibling{};                 // the clip it turns, by name in its parent
    std::string sound = "screwwav";      // created on frame 1, played on each click; empty for none
    rt::Pointer event = rt::Pointer::Release;
    std::string hitArea = "playnowbutton";
    bool startsHitArea = true;           // the click also plays the hit area clip (its press look)
};

rt::Behaviour stepControl(const StepControl& p);

}  // namespace game
