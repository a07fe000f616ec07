/*
 * Decides whether a click may act, from two flags on the clip the guard names.
 */
#include "stages/common/guard.h"

namespace game {

bool clickGuardOpen(const rt::Clip& keeper) { return keeper.isFalse("busy") && keeper.isFalse("objectup"); }

bool guardLets(Guard guard, rt::Clip& self, int toContainer) {
    switch (guard) {
        case Guard::None: return true;
        // GameRoot is the scene container's parent, hence one step more.
        case Guard::GameRoot: return clickGuardOpen(self.up(toContainer + 1));
        case Guard::Container: return clickGuardOpen(self.up(toContainer));
    }
    return true;
}

}  // namespace game
