#include "dressup/dressup.h"

namespace game {

void registerDressup(rt::Registry& r) { (void)r; }

}  // namespace game
