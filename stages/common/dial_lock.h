#pragma once
// A dial lock: the flags of a group of cycling pieces, tested together on one check frame. It is open
// only while every flag equals true; an unset flag keeps it shut.
#include <optional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "stages/common/guard.h"

namespace game {

struct DialLock {
    std::vector<std::string> flags{};
    std::optional<FlagsOn> on{};  // where the pieces keep them; where the stage keeps its flags unless given
};

// True when every flag equals true on `holder`.
bool codeRight(const rt::Clip& holder, const std::vector<std::string>& flags);

}  // namespace game
