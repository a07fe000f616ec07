/*
 * Runs the finding of tiny monkeys and their counting. A guarded click plays a monkey into frame
 * 2, which moves the counter on; the counter's own frame holds the tally, and its frame 11 saves
 * through GameRoot.
 */
#include "stages/common/tiny_monkey.h"

#include "stages/common/stage_reach.h"

namespace game {

namespace {
// From the counter: `objects`, the inventory, the scene container, GameRoot.
constexpr int kCounterToRoot = 4;
}  // namespace

rt::Behaviour tinyMonkey(const StageConventions& s, const TinyMonkey& p) {
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    return b
        .frame(1,
               [guard = p.guard.value_or(s.guard), to = p.toContainer](rt::Clip& c) {
                   c.stop();
                   armGuarded(c, guard, to);
               })
        .frame(2,
               [p](rt::Clip& c) {
                   c.stop();
                   rt::Clip& container = c.up(p.toContainer);
                   rt::Clip& counter = container.at("inventoryg.objects.objectminimonkey");
                   // `nextFrame` moves the counter within this step, while `play` leaves it to run
                   // on to its next stopping frame.
                   if (p.step == CounterStep::NextFrame)
                       counter.nextFrame();
                   else
                       counter.play();
                   container.at("inventoryg.circleflash").gotoAndPlay(2);
                   if (!p.voice.empty()) c.playSound(p.voice);
               })
        .frame(3, [](rt::Clip& c) { c.stop(); });
}

rt::Behaviour monkeyCounter(const MonkeyCounter& p) {
    rt::Behaviour b;
    b.reach(kCounterToRoot, rt::kRootRole);
    // The frame is the count plus one: three finds stand on frame 4, and the tenth enters frame
    // 11.
    for (int f = 1; f <= 10; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    b.frame(11, [p](rt::Clip& c) {
        c.stop();
        if (p.saveFirst) c.up(kCounterToRoot).call(p.saveMethod);
        c.playSound(p.sound);
        if (!p.saveFirst) c.up(kCounterToRoot).call(p.saveMethod);
    });
    b.frame(12, [](rt::Clip& c) { c.stop(); });
    // Going to the frame it stands on only stops it.
    b.frame(p.tailFrame, [p](rt::Clip& c) { c.gotoAndStop(p.tailEnd); });
    return b;
}

// Moves the parent by `nextFrame`, so a monkey standing on frame 2 goes to 3.
rt::Behaviour waveStep(int frame) {
    return rt::Behaviour{}.frame(frame, [](rt::Clip& c) { c.up(1).nextFrame(); });
}

}  // namespace game
