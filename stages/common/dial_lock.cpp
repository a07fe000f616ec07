/*
 * Tests a group of flags on one clip, giving up at the first that fails.
 */
#include "stages/common/dial_lock.h"

namespace game {

// An empty list has nothing to fail, so it passes.
bool codeRight(const rt::Clip& holder, const std::vector<std::string>& flags) {
    for (const std::string& flag : flags)
        if (!holder.isTrue(flag)) return false;
    return true;
}

bool codeRight(const rt::Clip& holder, const DialLock& lock) {
    if (!codeRight(holder, lock.flags)) return false;
    for (const std::string& flag : lock.off)
        if (!holder.isFalse(flag)) return false;
    return true;
}

}  // namespace game
