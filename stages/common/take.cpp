/*
 * Tests for a held item, takes it and sends the clip on. A block asks `holds` first, because
 * `take` does not test again and closing the inventory clears the held flag; `succeed` then moves
 * the clip. An exchange also needs `addSuccessFrames` when the behaviour is built, as its new item
 * is given on a later frame.
 */
#include "stages/common/take.h"

namespace game {

namespace {

// Joins the lambdas into one overload set, so `std::visit` picks the one for the success held.
template <class... F>
struct Cases : F... {
    using F::operator()...;
};

}  // namespace

bool holds(const StageReach& reach, const Take& t) {
    return reach.isTrue(t.flag) && (t.doneFlag.empty() || reach.isTrue(t.doneFlag));
}

void take(const StageReach& reach, const Take& t) {
    rt::Clip& self = reach.self;
    if (!t.counter.empty()) self.up(1).at(t.counter).play();
    for (const Drive& d : t.drives) drive(self, d);
    if (!t.setsFlag.empty()) reach.set(t.setsFlag, true);
    if (t.keepsTool) {
        // The closed inventory still clears the tool's flag: it is selected again for its next use.
        reach.showIcon(t.icon);
        reach.closeInventory();
        if (t.clearFlag) reach.set(t.flag, false);
    } else {
        reach.take(t.icon, t.iconFirst, t.clearFlag ? t.flag : std::string());
    }
    if (t.flashes) reach.flashInventory();
    if (!t.roomLabel.empty()) reach.container().gotoAndStop(t.roomLabel);
}

void succeed(rt::Clip& c, const Success& s) {
    std::visit(Cases{
                   [&](const PlayFrom& p) { std::visit([&](const auto& at) { c.gotoAndPlay(at); }, p.at); },
                   [&](const StopAt& p) { std::visit([&](const auto& at) { c.gotoAndStop(at); }, p.at); },
                   [&](const PlayOn&) { c.play(); },
                   [&](const StayOnTest&) { c.stop(); },
                   [&](const FreeParent& p) { c.up(1).gotoAndStop(p.frame); },
                   [&](const PlayParent& p) {
                       if (p.frame > 0)
                           c.up(1).gotoAndPlay(p.frame);
                       else
                           c.up(1).play();
                   },
                   [&](const Gives& g) {
                       // A label never equals `Frame{0}`, as the variant compares its kind too.
                       // With `from` 12 and `frame` 20 the clip plays from 12 and stops at 20;
                       // with `from` 0 it goes straight to 20.
                       if (g.from == Frame{0})
                           c.gotoAndStop(g.frame);
                       else
                           std::visit([&](const auto& at) { c.gotoAndPlay(at); }, g.from);
                   },
               },
               s);
}

void addSuccessFrames(rt::Behaviour& b, const Success& s, int toContainer) {
    const Gives* g = std::get_if<Gives>(&s);
    if (!g) return;
    b.frame(g->frame, [g = *g, toContainer](rt::Clip& c) {
        c.stop();
        // The default flag place will do here, since only icons and the flash are reached.
        StageReach reach{c, toContainer};
        reach.flashInventory();
        if (g.playsIcon)
            reach.icon(g.icon).play();
        else
            reach.showIcon(g.icon);
        if (g.thenFrame > 0) c.gotoAndStop(g.thenFrame);
    });
}

}  // namespace game
