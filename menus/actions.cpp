/*
 * Captures only the address when an action is made; browser and audio are looked up through the
 * clip's runtime when needed.
 */
#include "menus/actions.h"

#include <iostream>

#include "menus/links.h"
#include "platform/runtime.h"

namespace game::menus {

Action opens(std::string address) {
    return [address = std::move(address)](rt::Clip& button) {
        openAddress(button.runtime().services().browser, address, std::cerr);
    };
}

void stopAllSounds(rt::Clip& c) { c.runtime().services().audio.stopAll(); }

}  // namespace game::menus
