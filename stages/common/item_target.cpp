#include "stages/common/item_target.h"

#include <functional>

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/stage_reach.h"

namespace game {

namespace {

void armGuarded(rt::Clip& c, const std::string& hitArea, Guard guard, int toContainer) {
    arm(c, hitArea, rt::Pointer::Release, handlerFor(hitArea), [guard, toContainer](rt::Clip& self) {
        if (guardLets(guard, self, toContainer)) self.play();
    });
}

// The take of a success: a counter beside it stepped, clips sent, the flag it raises, the item taken,
// the room the container moves to.
rt::Script takeOf(const ItemTarget& p, FlagsOn flags) {
    return [p, flags](rt::Clip& c) {
        if (!p.counter.empty()) c.up(1).at(p.counter).play();
        for (const Drive& d : p.drives) drive(c, d);
        StageReach reach{c, p.toContainer, flags};
        if (!p.setsFlag.empty()) reach.set(p.setsFlag, true);
        if (p.keepsTool) {
            // The closed inventory still clears the tool's flag: it is selected again for its next use.
            reach.showIcon(p.icon);
            reach.closeInventory();
            if (p.clearFlag) reach.set(p.flag, false);
        } else {
            reach.take(p.icon, p.iconFirst, p.clearFlag ? p.flag : std::string());
        }
        if (p.flashes) reach.flashInventory();
        if (!p.roomLabel.empty()) reach.container().gotoAndStop(p.roomLabel);
    };
}

// Whether the target's item is held (with its done flag, for counted items).
std::function<bool(rt::Clip&)> holdsOf(const ItemTarget& p, FlagsOn flags) {
    return [p, flags](rt::Clip& c) {
        StageReach reach{c, p.toContainer, flags};
        return reach.isTrue(p.flag) && (p.doneFlag.empty() || reach.isTrue(p.doneFlag));
    };
}

}  // namespace

void addGive(rt::Behaviour& b, const Give& g, int toContainer) {
    if (g.frame <= 0) return;
    b.frame(g.frame, [g, toContainer](rt::Clip& c) {
        c.stop();
        StageReach reach{c, toContainer};
        reach.flashInventory();
        if (g.playsIcon)
            reach.icon(g.icon).play();
        else
            reach.showIcon(g.icon);
        if (g.thenFrame > 0) c.gotoAndStop(g.thenFrame);
    });
}

void addItemTest(rt::Behaviour& b, const StageConventions& s, int frame, const ItemTarget& p) {
    reachesContainer(b, p.toContainer);
    b.frame(frame, [p, has = holdsOf(p, s.flags), take = takeOf(p, s.flags)](rt::Clip& c) {
        if (!p.testSound.empty() && !p.soundAfterTest) c.playSound(p.testSound);
        if (has(c)) {
            if (p.takeFrame == 0) take(c);
            if (p.staysOnTest)
                c.stop();
            else if (p.parentFrame > 0)
                c.up(1).gotoAndStop(p.parentFrame);
            else if (p.playsParent)
                c.up(1).play();
            else if (p.successStops)
                c.gotoAndStop(p.successLabel);
            else
                c.gotoAndPlay(p.successLabel);
        }
        if (!p.testSound.empty() && p.soundAfterTest) c.playSound(p.testSound);
    });
}

rt::Behaviour itemTarget(const StageConventions& s, const ItemTarget& p) {
    const Guard guard = p.guard.value_or(s.guard);
    const FlagsOn flags = s.flags;
    rt::Script take = takeOf(p, flags);
    auto has = holdsOf(p, flags);
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    if (p.waitFrame != 1) b.frame(1, [](rt::Clip& c) { c.stop(); });
    b.frame(p.waitFrame, [p, guard, has, take](rt::Clip& c) {
        if (p.testAt != TestAt::Frame1) c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p, guard, has, take](rt::Clip& self) {
            if (!guardLets(guard, self, p.toContainer)) return;
            if (p.testAt != TestAt::Click) {
                self.play();
                return;
            }
            if (!has(self)) return;
            if (p.takeFrame == 0) take(self);
            if (p.staysOnTest) return;
            if (!p.successPlays)
                self.gotoAndStop(p.successFrame);
            else if (p.successFrame > 0)
                self.gotoAndPlay(p.successFrame);
            else
                self.play();
        });
    });
    if (p.testAt != TestAt::Click) addItemTest(b, s, p.testAt == TestAt::Frame1 ? 1 : p.testFrame, p);
    if (p.takeFrame > 0) b.frame(p.takeFrame, take);
    addGive(b, p.give, p.toContainer);
    addRun(b, p.run);
    return b;
}

ItemTarget itemDoor(const ItemDoor& d) {
    return {.flag = d.flag,
            .icon = d.icon,
            .testSound = "rattlewav",
            .soundAfterTest = true,
            .successLabel = "unlock",
            .run = {.stops = {d.openFrame}, .sounds = {{d.unlockFrame, "unlock"}}, .back = {{d.back, 1}}}};
}

rt::Behaviour twoItemDoor(const StageConventions& s, const TwoItemDoor& p) {
    const Guard guard = p.guard.value_or(s.guard);
    const FlagsOn flags = s.flags;
    rt::Behaviour b;
    reachesContainer(b, p.toContainer);
    b.frame(1, [p, guard](rt::Clip& c) {
        c.stop();
        armGuarded(c, "playnowbutton", guard, p.toContainer);
    });
    b.frame(2, [p, flags](rt::Clip& c) {
        c.playSound("rattle");
        StageReach reach{c, p.toContainer, flags};
        if (!reach.isTrue(p.firstFlag)) return;
        reach.take(p.firstIcon, true, p.firstFlag);
        c.gotoAndStop(p.openLabel);
    });
    b.frame(p.firstFailEnd, [](rt::Clip& c) { c.gotoAndStop(1); });
    // Entered by a go-to-and-stop, the frame that swings the door open sets it playing again.
    b.at(p.openLabel, [p](rt::Clip& c) {
        c.playSound(p.openSound);
        c.play();
    });
    b.frame(p.openFrame, [p, guard](rt::Clip& c) {
        c.stop();
        armGuarded(c, "playnowbutton2", guard, p.toContainer);
    });
    b.frame(p.openFrame + 1, [p, flags](rt::Clip& c) {
        c.stop();
        StageReach reach{c, p.toContainer, flags};
        if (!reach.isTrue(p.secondFlag)) {
            c.prevFrame();
            return;
        }
        reach.take(p.secondIcon);
        c.play();
    });
    b.frame(p.openFrame + 2, [p](rt::Clip& c) {
        c.stop();
        c.playSound(p.litSound);
    });
    return b;
}

}  // namespace game
