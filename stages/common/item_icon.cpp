/*
 * Builds the icons through which the player selects an item. A click writes the held-item flag and
 * moves the inventory to its item-held frame; targets elsewhere read that flag to see what is
 * selected. Plain and counter icons share the same base and the same select click, and differ in
 * their frames.
 */
#include "stages/common/item_icon.h"

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/stage_reach.h"

namespace game {

namespace {

// The icon lies in `objects` of the inventory: the inventory is two steps up, the scene container three.
constexpr int kIconToContainer = 3;

// The item counts as held while its flag is true where the stage keeps its flags.
rt::Behaviour iconBase(const StageConventions& s, const std::string& flag) {
    rt::Behaviour b;
    b.reach(2, kInventory);
    reachesContainer(b, kIconToContainer);
    // One step more when GameRoot keeps the flags: 4 instead of 3.
    const int toFlags = kIconToContainer + (s.flags == FlagsOn::GameRoot ? 1 : 0);
    b.selectedWhile({.steps = toFlags, .member = flag, .held = true});
    return b;
}

// The stage's IconGuard gives three outcomes while the guard is closed: None ignores the guard and
// selects as usual, Both drops the click, and any other value leaves the flag unset but still
// moves the inventory to frame 3.
void armSelect(const StageConventions& s, rt::Clip& c, const std::string& flag,
               const std::string& hitArea = "playnowbutton") {
    arm(c, hitArea, rt::Pointer::Release, handlerFor(hitArea),
        [flags = s.flags, keeper = s.keeper, icons = s.icons, flag](rt::Clip& self) {
            const bool open = icons == IconGuard::None || guardLets(keeper, self, kIconToContainer);
            if (icons == IconGuard::Both && !open) return;
            if (open) StageReach{self, kIconToContainer, flags}.set(flag, true);
            self.up(2).gotoAndStop(3);
        });
}

}  // namespace

rt::Behaviour itemIcon(const StageConventions& s, const ItemIcon& p) {
    return iconBase(s, p.flag)
        .frame(1, [](rt::Clip& c) { c.stop(); })
        .frame(2, [s, p](rt::Clip& c) {
            c.stop();
            armSelect(s, c, p.flag);
        });
}

rt::Behaviour counterIcon(const StageConventions& s, const std::string& flag, const Pieces& p) {
    rt::Behaviour b = iconBase(s, flag);
    // Frame n + 1 shows n pieces: with a count of 10, frames 1 to 11 stop, and frame 11 is the
    // full set.
    for (int f = 1; f <= p.count + 1; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    for (int f : p.extraStops) b.frame(f, [](rt::Clip& c) { c.stop(); });
    b.frame(2, [s, flag](rt::Clip& c) { armSelect(s, c, flag); });
    for (const auto& [f, hitArea] : p.moreHitAreas)
        b.frame(f, [s, flag, hitArea](rt::Clip& c) { armSelect(s, c, flag, hitArea); });
    // The done flag is set on entering this frame, not by a click, so a target can test it as soon
    // as the last piece arrives. With a count of 1 this is frame 2, which also arms the click.
    b.frame(p.count + 1, [flags = s.flags, done = p.doneFlag](rt::Clip& c) {
        StageReach{c, kIconToContainer, flags}.set(done, true);
    });
    return b;
}

void bindIcons(rt::Registry& r, const StageConventions& s,
               std::initializer_list<std::pair<const char*, const char*>> icons) {
    for (const auto& [symbol, flag] : icons) r.bind(symbol, itemIcon(s, {.flag = flag}));
}

}  // namespace game
