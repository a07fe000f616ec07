#include "stages/common/tiny_monkey.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"

namespace game {

rt::Behaviour tinyMonkey(const TinyMonkey& p) {
    return rt::Behaviour{}
        .frame(1,
               [p](rt::Clip& c) {
                   c.stop();
                   arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p](rt::Clip& self) {
                       if (guardLets(p.guard, self.up(p.toContainer))) self.play();
                   });
               })
        .frame(2,
               [p](rt::Clip& c) {
                   c.stop();
                   rt::Clip& container = c.up(p.toContainer);
                   rt::Clip& counter = container.at("inventoryg.objects.objectminimonkey");
                   if (p.step == CounterStep::NextFrame)
                       counter.nextFrame();
                   else
                       counter.play();
                   container.at("inventoryg.circleflash").gotoAndPlay(2);
                   c.playSound(p.voice);
               })
        .frame(3, [](rt::Clip& c) { c.stop(); });
}

rt::Behaviour monkeyCounter(const MonkeyCounter& p) {
    rt::Behaviour b;
    for (int f = 1; f <= 10; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    b.frame(11, [p](rt::Clip& c) {
        c.stop();
        c.playSound(p.sound);
        // objects, the inventory, the scene container, GameRoot.
        c.up(4).call(p.saveMethod);
    });
    b.frame(12, [](rt::Clip& c) { c.stop(); });
    // Going to the frame it stands on only stops it.
    b.frame(p.tailFrame, [p](rt::Clip& c) { c.gotoAndStop(p.tailEnd); });
    return b;
}

rt::Behaviour waveStep(int frame) {
    return rt::Behaviour{}.frame(frame, [](rt::Clip& c) { c.up(1).nextFrame(); });
}

}  // namespace game
