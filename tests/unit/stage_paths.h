#pragma once
// The path of a stage's clip below its scene container, as the runner's scripts write it.
#include <string>

#include "platform/clip.h"

namespace testing_game {

// Instance names from the container down, `@symbol` for a clip without a name.
inline std::string pathBelow(const rt::Clip& c, const rt::Clip& container) {
    std::string path;
    for (const rt::Clip* p = &c; p && p != &container; p = p->parent())
        path = (p->name().empty() ? "@" + p->symbol() : p->name()) + (path.empty() ? "" : "." + path);
    return path;
}

}  // namespace testing_game
