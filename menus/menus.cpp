/*
 * Splits the binding among four registrars, two of which need the links.
 */
#include "menus/menus.h"

namespace game {

void registerMenus(rt::Registry& r, const Links& links) {
    menus::registerTitle(r);
    menus::registerStageSelect(r);
    menus::registerScreens(r, links);
    menus::registerHud(r, links);
}

}  // namespace game
