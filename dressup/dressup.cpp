#include "dressup/dressup.h"

#include "dressup/bigmonkey.h"
#include "dressup/dressup_parts.h"

namespace game {

void registerDressup(rt::Registry& r) {
    registerBigMonkey(r);
    registerMonkeyChoice(r);
    registerHatChoice(r);
}

}  // namespace game
