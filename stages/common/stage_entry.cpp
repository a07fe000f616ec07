/*
 * Adds a step to GameRoot at the label of the stage's frame; `busy` goes false even when the list
 * of flags is empty.
 */
#include "stages/common/stage_entry.h"

#include "platform/clip.h"
#include "shell/numbering.h"

namespace game {

void clearOnStageEntry(rt::Registry& r, const StageConventions& s, std::vector<std::string> flags) {
    r.extend("GameRoot", rt::Behaviour{}.at(stageLabel(stageNumber(s)), [flags = std::move(flags)](rt::Clip& root) {
        root.set("busy", false);
        for (const std::string& flag : flags) root.set(flag, false);
    }));
}

}  // namespace game
