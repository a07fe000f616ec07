#include "stages/common/dial_lock.h"

namespace game {

bool codeRight(const rt::Clip& holder, const std::vector<std::string>& flags) {
    for (const std::string& flag : flags)
        if (!holder.isTrue(flag)) return false;
    return true;
}

}  // namespace game
