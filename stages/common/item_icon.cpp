#include "stages/common/item_icon.h"

#include "stages/common/chain_steps.h"
#include "stages/common/guard.h"

namespace game {

namespace {

// The icon lies in `objects` of the inventory: the inventory is two steps up, GameRoot four.
void armSelect(rt::Clip& c, const std::string& flag) {
    arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [flag](rt::Clip& self) {
        rt::Clip& root = self.up(4);
        if (!clickGuardOpen(root)) return;
        root.set(flag, true);
        self.up(2).gotoAndStop(3);
    });
}

// The item counts as held while its flag is true on GameRoot.
rt::Selection heldWhile(const std::string& flag) { return {.steps = 4, .member = flag, .held = true}; }

}  // namespace

rt::Behaviour itemIcon(const ItemIcon& p) {
    return rt::Behaviour{}
        .selectedWhile(heldWhile(p.flag))
        .frame(1, [](rt::Clip& c) { c.stop(); })
        .frame(2, [p](rt::Clip& c) {
            c.stop();
            armSelect(c, p.flag);
        });
}

rt::Behaviour counterIcon(const CounterIcon& p) {
    rt::Behaviour b;
    b.selectedWhile(heldWhile(p.flag));
    b.frame(1, [](rt::Clip& c) { c.stop(); });
    for (int f = 2; f <= p.pieces + 1; ++f) {
        const bool first = f == 2, full = f == p.pieces + 1;
        b.frame(f, [p, first, full](rt::Clip& c) {
            c.stop();
            if (first) armSelect(c, p.flag);
            if (full) c.up(4).set(p.doneFlag, true);
        });
    }
    b.frame(p.pieces + 3, [](rt::Clip& c) { c.stop(); });
    return b;
}

}  // namespace game
