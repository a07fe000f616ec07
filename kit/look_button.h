#pragma once
// The buttons of the menus, the stage HUD and the dress-up screens: a look clip that is its own hit
// area, frame 1 normal, 2 hover, 3 pressed.
#include <functional>
#include <string>

#include "platform/behaviour.h"
#include "platform/clip.h"

namespace game {

using Action = std::function<void(rt::Clip& button)>;

struct LookButton {
    std::string look = "stagebutton";  // instance name of the look clip
    rt::Pointer trigger = rt::Pointer::Release;
    std::string handler = "goThere";  // name of the trigger's handler
    bool stops = true;                // frame 1 stops the button
    bool hover = true;                // roll over and out switch the look between frames 2 and 1
    enum class Pressed { None, Before, After } pressed = Pressed::None;  // the look's frame 3, around the action
    Action action;
};
rt::Behaviour lookButton(LookButton spec);

// GameRoot, `steps` parents above the button, goes to `label` and stops.
Action rootTo(int steps, std::string label);

// The look clip `stagebutton` of `button` to its pressed frame.
void showPressed(rt::Clip& button);

}  // namespace game
