#include "stages/common/guard.h"

namespace game {

bool clickGuardOpen(const rt::Clip& keeper) { return keeper.isFalse("busy") && keeper.isFalse("objectup"); }

bool guardLets(Guard guard, rt::Clip& container) {
    switch (guard) {
        case Guard::None: return true;
        case Guard::GameRoot: return clickGuardOpen(flagHolder(FlagsOn::GameRoot, container));
        case Guard::Container: return clickGuardOpen(flagHolder(FlagsOn::Container, container));
    }
    return true;
}

}  // namespace game
