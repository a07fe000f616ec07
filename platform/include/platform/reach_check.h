#pragma once
// Each bound class must sit where its scripts' parent steps say. For every reach of a class's behaviour
// ("3 steps up is a scene container"), every path of placements that leads up from the class that many
// levels must end at a class of that role. A path that stops at a class nothing places leads into no
// tree and is skipped, so the check holds for any part of the library: one loaded file, or all of it.
#include <set>
#include <string>

#include "platform/assets.h"
#include "platform/behaviour.h"

namespace rt {

// Checks every bound class with reaches. Throws AssetError naming the class, the placements of the
// path that goes wrong and the parent frames that show them.
void checkReaches(const AssetLibrary& lib, const Registry& registry);

// The same for the bound classes among `classes` and every class placed below them, as far down as the
// longest reach: what a newly loaded file can change.
void checkReaches(const AssetLibrary& lib, const Registry& registry, const std::set<std::string>& classes);

}  // namespace rt
