#pragma once
// The look clip of a dress-up button: normal, hover and (some) pressed frames that stop,
// some of them playing a sound as they are entered.
#include <vector>
#include <string>

#include "platform/behaviour.h"

namespace rt {
class Clip;
}

namespace game {

struct LookSound {
    int frame;
    const char* member;  // the sound member the frame creates
    const char* sound;
};

struct ButtonLook {
    const char* symbol;
    int frames;
    std::vector<LookSound> sounds = {};
};

void bindLook(rt::Registry& r, const ButtonLook& look);

// Hand cursor on the look, with roll over to its hover frame and roll out back to normal.
rt::Clip& armLook(rt::Clip& button, const char* lookName);

}  // namespace game
