#include "stages/common/stage_opener.h"

#include <stdexcept>

#include "shell/numbering.h"
#include "stages/common/inventory.h"
#include "stages/common/tiny_monkey.h"

namespace game {

namespace {

// The counter's sound on its tenth find: `mm09` in stages 1 and 2, `yey1` in stages 3 to 30, `mm10` on.
const char* counterSound(int stage) { return stage <= 2 ? "mm09" : stage <= 30 ? "yey1" : "mm10"; }

// The last frame of the counter's tail: 15 in stages 1 to 4, 17 from stage 5 on.
int tailFrame(int stage) { return stage <= 4 ? 15 : 17; }

}  // namespace

void bindOpener(rt::Registry& r, const StageConventions& s, const StageOpener& o) {
    const int stage = stageNumber(s);
    r.bind(o.container, sceneContainer(s, o.rooms));
    StageInventory inventory;
    for (const HeldItem& item : o.held) {
        inventory.heldFlags.push_back(item.flag);
        if (item.pieces && item.icon.empty()) throw std::logic_error("the pieces of " + item.flag + " name their icon");
        if (item.icon.empty()) continue;
        r.bind(item.icon, item.pieces ? counterIcon(s, item.flag, *item.pieces) : itemIcon(s, {.flag = item.flag}));
    }
    r.bind(o.inventory, stageInventory(s, inventory));
    r.bind(o.counter, monkeyCounter({.sound = counterSound(stage),
                                     .saveMethod = monkeysFoundMethod(stage),
                                     .tailFrame = tailFrame(stage),
                                     .tailEnd = o.tailEnd,
                                     .saveFirst = o.saveFirst}));
}

}  // namespace game
