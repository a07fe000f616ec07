/*
 * Passes one registry through the dress-up parts and builds the menu button that the hat choice
 * binds.
 */
#include "dressup/dressup.h"

#include <string>

#include "dressup/bigmonkey.h"
#include "dressup/dressup_parts.h"
#include "kit/look_button.h"

namespace game {

rt::Behaviour menuButtonTo(const char* label) {
    // The closure owns a copy of `label`, so later clicks don't need the caller's pointer.
    return lookButton({
        .pressed = LookButton::Pressed::Before,
        .action = [target = std::string(label)](rt::Clip& button) { button.up(2).gotoAndPlay(target); },
    }).reach(2, rt::kRootRole);
}

void registerDressup(rt::Registry& r) {
    registerBigMonkey(r);
    registerMonkeyChoice(r);
    registerHatChoice(r);
}

}  // namespace game
