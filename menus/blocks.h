#pragma once
// The few shapes every menu, HUD and dress-up button takes, each written once.
#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"

namespace game::menus {

using Action = std::function<void(rt::Clip& button)>;

// A button whose hit area is its look clip: frame 1 normal, 2 hover, 3 pressed.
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

// The actions most buttons take: GameRoot, `steps` parents above the button, goes to `label` and stops;
// or the system browser opens `address` (a refused one is reported on standard error).
Action rootTo(int steps, std::string label);
Action opens(std::string address);

// The look clip `stagebutton` of `button` to its pressed frame.
void showPressed(rt::Clip& button);

// Gives the hit area `hitArea` of `c` a hand cursor and `fn` as its handler `handler` of `event`.
rt::Clip& armHit(rt::Clip& c, const std::string& hitArea, rt::Pointer event, const std::string& handler,
                 rt::Script fn);

// A frame's usual arming of a plain hit area: hand cursor, and a release plays the clip on.
void armPlayOn(rt::Clip& c, const std::string& hitArea, const std::string& handler = "playNow");

// Frame scripts: the clip stops; with `restUntilTapped` a release on its `playnowbutton` plays it on.
void rest(rt::Clip& c);
void restUntilTapped(rt::Clip& c);

// A sound a look frame plays as it is entered; with a member, the frame also keeps the sound's name there.
struct LookSound {
    int frame;
    std::string sound;
    std::string member = "";
};

// A look clip: each of its frames rests, and those named in `sounds` sound as they are entered.
rt::Behaviour restingLook(int frames, std::vector<LookSound> sounds = {});

void stopAllSounds(rt::Clip& c);

}  // namespace game::menus
