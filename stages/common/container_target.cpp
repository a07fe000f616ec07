#include "stages/common/container_target.h"

#include "stages/common/chain_steps.h"

namespace game {

void takeHeldItem(rt::Clip& container, const std::string& icon, bool iconFirst, const std::string& clearFlag) {
    rt::Clip& iconClip = container.at("inventoryg.objects." + icon);
    rt::Clip& inventory = container.at("inventoryg");
    if (iconFirst) {
        iconClip.gotoAndStop(1);
        inventory.gotoAndStop(1);
    } else {
        inventory.gotoAndStop(1);
        iconClip.gotoAndStop(1);
    }
    if (!clearFlag.empty()) container.set(clearFlag, false);
}

rt::Behaviour containerTarget(const ContainerTarget& p) {
    rt::Behaviour b;
    auto take = [p](rt::Clip& c) {
        takeHeldItem(c.up(p.toContainer), p.icon, p.iconFirst, p.clearFlag ? p.flag : std::string());
    };
    addFrame(b, 1, [p, take](rt::Clip& c) {
        if (p.testAt != TestAt::Frame1) c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p, take](rt::Clip& self) {
            if (p.testAt != TestAt::Click) {
                self.play();
                return;
            }
            if (!self.up(p.toContainer).isTrue(p.flag)) return;
            take(self);
            self.gotoAndStop(p.successFrame);
        });
    });
    if (p.testAt != TestAt::Click) {
        int testFrame = p.testAt == TestAt::Frame1 ? 1 : 2;
        addFrame(b, testFrame, [p, take](rt::Clip& c) {
            if (!p.testSound.empty() && !p.soundAfterTest) c.playSound(p.testSound);
            if (c.up(p.toContainer).isTrue(p.flag)) {
                take(c);
                c.gotoAndPlay(p.successLabel);
            }
            if (!p.testSound.empty() && p.soundAfterTest) c.playSound(p.testSound);
        });
    }
    if (p.give.frame > 0)
        addFrame(b, p.give.frame, [p](rt::Clip& c) {
            c.stop();
            StageReach reach{c, p.toContainer};
            reach.flashInventory();
            reach.showIcon(p.give.icon);
        });
    addRun(b, p.run);
    return b;
}

void addFinale(rt::Behaviour& b, const GoalFinale& f) {
    addFrame(b, f.frame, [f](rt::Clip& c) {
        if (f.stop) c.stop();
        if (!f.sound.empty()) c.playSound(f.sound);
        runFinale(c.up(f.toRoot), f.finale);
    });
}

rt::Behaviour containerCharacter(const ContainerCharacter& p) {
    rt::Behaviour b;
    addFrame(b, 1, [](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [](rt::Clip& self) { self.play(); });
    });
    addFrame(b, 2, [p](rt::Clip& c) {
        c.stop();
        rt::Clip& container = c.up(p.toContainer);
        bool ok = container.isTrue(p.flag) && (p.doneFlag.empty() || container.isTrue(p.doneFlag));
        if (!ok) {
            if (p.backOnRefusal) c.gotoAndStop(1);
            return;
        }
        takeHeldItem(container, p.icon, p.iconFirst, p.clearFlag ? p.flag : std::string());
        if (p.playsParent)
            c.up(1).play();
        else if (p.happyPlays)
            c.gotoAndPlay(3);
        else
            c.gotoAndStop(3);
    });
    addRun(b, p.run);
    if (p.finale.frame > 0) addFinale(b, p.finale);
    return b;
}

}  // namespace game
