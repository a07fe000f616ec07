#pragma once
#include "menus/links.h"
#include "platform/behaviour.h"

namespace game {
// Binds the menus and the stage HUD; the link buttons open `links`.
void registerMenus(rt::Registry& r, const Links& links);

namespace menus {
void registerTitle(rt::Registry& r);
void registerStageSelect(rt::Registry& r);
void registerScreens(rt::Registry& r, const Links& links);
void registerHud(rt::Registry& r, const Links& links);
}  // namespace menus
}  // namespace game
