#include "stages/common/item_target.h"

#include "kit/arm.h"
#include "stages/common/chain_steps.h"
#include "stages/common/stage_reach.h"

namespace game {

namespace {

void armGuarded(rt::Clip& c, const std::string& hitArea, Guard guard, int toContainer) {
    arm(c, hitArea, rt::Pointer::Release, hitArea == "playnowbutton" ? "playNow" : "playNow2",
        [guard, toContainer](rt::Clip& self) {
            if (guardLets(guard, self.up(toContainer))) self.play();
        });
}

}  // namespace

rt::Behaviour itemTarget(const ItemTarget& p) {
    rt::Behaviour b;
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        armGuarded(c, "playnowbutton", p.guard, p.toContainer);
    });
    // The test frame does not stop: without the item the target plays on into its failure run.
    b.frame(2, [p](rt::Clip& c) {
        c.playSound(p.testSound);
        if (!c.up(p.toContainer + 1).isTrue(p.flag)) return;
        takeItem(c, p.toContainer, p.icon);
        c.gotoAndPlay(p.successLabel);
    });
    b.frame(p.failEnd, [](rt::Clip& c) { c.gotoAndStop(1); });
    for (const auto& [f, sound] : p.sounds)
        if (f != p.openFrame) b.frame(f, [sound](rt::Clip& c) { c.playSound(sound); });
    if (p.openFrame <= 0) return b;
    std::string last;
    if (auto it = p.sounds.find(p.openFrame); it != p.sounds.end()) last = it->second;
    b.frame(p.openFrame, [last](rt::Clip& c) {
        c.stop();
        if (!last.empty()) c.playSound(last);
    });
    return b;
}

rt::Behaviour twoItemDoor(const TwoItemDoor& p) {
    rt::Behaviour b;
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        armGuarded(c, "playnowbutton", p.guard, p.toContainer);
    });
    b.frame(2, [p](rt::Clip& c) {
        c.playSound("rattle");
        rt::Clip& root = c.up(p.toContainer + 1);
        if (!root.isTrue(p.firstFlag)) return;
        takeItem(c, p.toContainer, p.firstIcon);
        root.set(p.firstFlag, false);
        c.gotoAndStop(p.openLabel);
    });
    b.frame(p.firstFailEnd, [](rt::Clip& c) { c.gotoAndStop(1); });
    // Entered by a go-to-and-stop, the frame that swings the door open sets it playing again.
    b.at(p.openLabel, [p](rt::Clip& c) {
        c.playSound(p.openSound);
        c.play();
    });
    b.frame(p.openFrame, [p](rt::Clip& c) {
        c.stop();
        armGuarded(c, "playnowbutton2", p.guard, p.toContainer);
    });
    b.frame(p.openFrame + 1, [p](rt::Clip& c) {
        c.stop();
        if (!c.up(p.toContainer + 1).isTrue(p.secondFlag)) {
            c.prevFrame();
            return;
        }
        takeItem(c, p.toContainer, p.secondIcon);
        c.play();
    });
    b.frame(p.openFrame + 2, [p](rt::Clip& c) {
        c.stop();
        c.playSound(p.litSound);
    });
    return b;
}

}  // namespace game
