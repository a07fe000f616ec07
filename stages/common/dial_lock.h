#pragma once
// A dial lock: the flags of a group of cycling pieces, tested together on one check frame. It is open
// only while every flag equals true and, for an on/off pattern, every flag wanted off equals false; an
// unset flag equals neither, so it keeps the lock shut either way.
#include <optional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "stages/common/guard.h"

namespace game {

struct DialLock {
    std::vector<std::string> flags{};  // wanted true
    std::vector<std::string> off{};    // wanted false: the pieces of an on/off grid that must stay off
    std::optional<FlagsOn> on{};       // where the pieces keep them; where the stage keeps its flags unless given
};

// True when every flag equals true on `holder`.
bool codeRight(const rt::Clip& holder, const std::vector<std::string>& flags);

// True when every flag of `lock` equals true and every one of its `off` equals false on `holder`.
bool codeRight(const rt::Clip& holder, const DialLock& lock);

}  // namespace game
