#include "app/game_units.h"

#include "dressup/dressup.h"
#include "menus/menus.h"
#include "shell/shell.h"
#include "stages/stages01_04/stages01_04.h"
#include "stages/stages05_08/stages05_08.h"
#include "stages/stages09_12/stages09_12.h"

namespace game {

void registerGame(rt::Registry& r, const Links& links) {
    registerShell(r);
    registerDressup(r);
    registerMenus(r, links);
    registerStages01_04(r);
    registerStages05_08(r);
    registerStages09_12(r);
}

}  // namespace game
