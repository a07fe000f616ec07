/*
 * Builds clips that wait for a click, test for a held item and either use it up or fall through to
 * a failure run. In the usual form the click only plays the clip on, and the script of the test
 * frame decides. Success moves the clip elsewhere; failure moves nothing, so the clip simply keeps
 * playing until a back step returns it. The same test can be added to clips built elsewhere.
 */
#include "stages/common/item_target.h"

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

namespace {

// The sound's two halves stand on either side of the test, and the second is called even after a
// success has moved the clip. With a takeFrame set, the test only starts the success run and
// leaves the item selected.
void addTest(rt::Behaviour& b, FlagsOn flags, int frame, const Shared<ItemTarget>& p) {
    b.frame(frame, [p, flags](rt::Clip& c) {
        p->testSound.before(c);
        const StageReach reach{c, p->toContainer, flags};
        if (holds(reach, p->take)) {
            if (p->takeFrame == 0) take(reach, p->take);
            succeed(c, p->success);
        }
        p->testSound.after(c);
    });
}

}  // namespace

void addItemTest(rt::Behaviour& b, const StageConventions& s, int frame, const ItemTarget& p) {
    reachesContainer(b, p.toContainer);
    addTest(b, s.flags, frame, share(p));
}

rt::Behaviour itemTarget(const StageConventions& s, const ItemTarget& params) {
    const Shared<ItemTarget> p = share(params);
    const Guard guard = p->guard.value_or(s.guard);
    const FlagsOn flags = s.flags;
    rt::Behaviour b;
    reachesContainer(b, p->toContainer);
    // When the clip waits on a later frame, frame 1 must hold it until another clip moves it on.
    if (p->waitFrame != 1) b.frame(1, [](rt::Clip& c) { c.stop(); });
    b.frame(p->waitFrame, [p, guard, flags](rt::Clip& c) {
        // With TestAt::Frame1 the clip must run on past a failed test, so it is not stopped here.
        if (p->testAt != TestAt::Frame1) c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [p, guard, flags](rt::Clip& self) {
            if (!guardLets(guard, self, p->toContainer)) return;
            if (p->testAt != TestAt::Click) {
                self.play();
                return;
            }
            const StageReach reach{self, p->toContainer, flags};
            // In this mode a click without the item ends here, and testSound is not played at all.
            if (!holds(reach, p->take)) return;
            if (p->takeFrame == 0) take(reach, p->take);
            // Tested in the click, it is already where it waits.
            if (!std::holds_alternative<StayOnTest>(p->success)) succeed(self, p->success);
        });
    });
    // testFrame counts only for TestAt::Frame2; a target that tests on frame 1 ignores it.
    if (p->testAt != TestAt::Click) addTest(b, flags, p->testAt == TestAt::Frame1 ? 1 : p->testFrame, p);
    // The item is not tested again here, so any way into this frame uses it up.
    if (p->takeFrame > 0)
        b.frame(p->takeFrame, [p, flags](rt::Clip& c) { take(StageReach{c, p->toContainer, flags}, p->take); });
    addSuccessFrames(b, p->success, p->toContainer);
    addRun(b, p->run);
    return b;
}

// With the defaults, a click without the item plays from frame 2 to frame 9 and returns to frame
// 1.
ItemTarget itemDoor(const ItemDoor& d) {
    return {.take = {.flag = d.flag, .icon = d.icon},
            .testSound = kRattleAfterTest,
            .success = PlayFrom{"unlock"},
            .run = {.stops = {d.openFrame}, .sounds = {{d.unlockFrame, "unlock"}}, .back = {{d.back, 1}}}};
}

rt::Behaviour twoItemDoor(const StageConventions& s, const TwoItemDoor& params) {
    const Shared<TwoItemDoor> p = share(params);
    const Guard guard = p->guard.value_or(s.guard);
    const FlagsOn flags = s.flags;
    rt::Behaviour b;
    reachesContainer(b, p->toContainer);
    b.frame(1, [p, guard](rt::Clip& c) {
        c.stop();
        armGuarded(c, guard, p->toContainer);
    });
    b.frame(2, [p, flags](rt::Clip& c) {
        c.playSound("rattle");
        StageReach reach{c, p->toContainer, flags};
        // Nothing stops the clip on this frame, so without the first item it plays on to
        // firstFailEnd.
        if (!reach.isTrue(p->firstFlag)) return;
        reach.take(p->firstIcon, true, p->firstFlag);
        c.gotoAndStop(p->openLabel);
    });
    b.frame(p->firstFailEnd, [](rt::Clip& c) { c.gotoAndStop(1); });
    // Entered by a go-to-and-stop, the frame that swings the door open sets it playing again.
    b.at(p->openLabel, [p](rt::Clip& c) {
        c.playSound(p->openSound);
        c.play();
    });
    b.frame(p->openFrame, [p, guard](rt::Clip& c) {
        c.stop();
        armGuarded(c, guard, p->toContainer, "playnowbutton2");
    });
    // With openFrame 38, a click there leads into frame 39, which tests. Without the second item
    // the clip steps back to 38, whose script stops it and arms the click again; with it, the clip
    // plays on to 40 and stays there.
    b.frame(p->openFrame + 1, [p, flags](rt::Clip& c) {
        c.stop();
        StageReach reach{c, p->toContainer, flags};
        if (!reach.isTrue(p->secondFlag)) {
            c.prevFrame();
            return;
        }
        reach.take(p->secondIcon);
        c.play();
    });
    b.frame(p->openFrame + 2, [p](rt::Clip& c) {
        c.stop();
        c.playSound(p->litSound);
    });
    return b;
}

}  // namespace game
