#pragma once
// The few shapes every menu and HUD button takes, each written once.
#include <functional>
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"

namespace game::menus {

// A button whose hit area is its look clip `stagebutton`: frame 1 normal, 2 hover, 3 pressed.
struct LookButton {
    rt::Pointer trigger = rt::Pointer::Release;
    std::string handler = "goThere";  // name of the trigger's handler
    bool stops = true;                // frame 1 stops the button
    bool hover = true;                // roll over and out switch the look between frames 2 and 1
    enum class Pressed { None, Before, After } pressed = Pressed::None;  // the look's frame 3, around the action
    std::function<void(rt::Clip& button)> action;
};
rt::Behaviour lookButton(LookButton spec);

// The look clip of `button` to its pressed frame.
void showPressed(rt::Clip& button);

// A frame's usual arming of a plain hit area: hand cursor, and a release plays the clip on.
void armPlayOn(rt::Clip& c, const std::string& hitArea, const std::string& handler = "playNow");

// A look clip: each of its frames rests; `pressedSound` (if any) sounds on frame 3.
rt::Behaviour restingLook(int frames, const std::string& pressedSound = "");

void stopAllSounds(rt::Clip& c);

}  // namespace game::menus
