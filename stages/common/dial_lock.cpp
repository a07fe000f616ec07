#include "stages/common/dial_lock.h"

namespace game {

bool dialLockOpen(const DialLock& lock, rt::Clip& self, int toContainer) {
    rt::Clip& holder = flagHolder(lock.on, self.up(toContainer));
    for (const std::string& flag : lock.flags)
        if (!holder.isTrue(flag)) return false;
    return true;
}

}  // namespace game
