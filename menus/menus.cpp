#include "menus/menus.h"

#include <cstdlib>
#include <iostream>

namespace game {

void registerMenus(rt::Registry& r) {
    registerMenus(r, loadLinks(linksFile([](const char* name) { return std::getenv(name); }), std::cerr));
}

void registerMenus(rt::Registry& r, const Links& links) {
    menus::registerTitle(r);
    menus::registerStageSelect(r);
    menus::registerScreens(r, links);
    menus::registerHud(r, links);
}

}  // namespace game
