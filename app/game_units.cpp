#include "app/game_units.h"

#include "dressup/dressup.h"
#include "menus/menus.h"
#include "shell/shell.h"
#include "stages/common/common_classes.h"

namespace game {

// Every stage unit the build found under stages/, in stage order: written by the build.
void registerStages(rt::Registry& r);

void registerGame(rt::Registry& r, const Links& links) {
    registerShell(r);
    registerDressup(r);
    registerMenus(r, links);
    registerCommonStageClasses(r);
    registerStages(r);
}

}  // namespace game
