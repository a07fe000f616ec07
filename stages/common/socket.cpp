/*
 * Scripts clips that take held items from the inventory, and counters that mark a stage flag once
 * stepped to their end. In a plain socket, a pointer event on frame 1 either tests the items at
 * once or plays the clip on to a test frame that does so. A stepped socket instead tests one flag
 * on each of several frames. Both change flags and icons through StageReach, which starts from the
 * clip and the configured depth.
 */
#include "stages/common/socket.h"

#include "kit/arm.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

namespace {

// Goes through the items in order; each one selected is taken. The inventory's frame 1 clears the
// other flags at once, so the later comparisons of the same call find them false.
void takeItems(FlagsOn flags, const Socket& s, rt::Clip& self) {
    StageReach reach{self, s.toContainer, flags};
    for (const SocketItem& item : s.items) {
        if (!reach.isTrue(item.flag)) continue;
        if (s.keepsItems) {
            reach.flashInventory();
            reach.showIcon(item.icon);
        } else {
            reach.emptyIcon(item.icon);
        }
        reach.closeInventory();
        if (!item.done.empty()) reach.set(item.done, true);
        if (!item.shows.empty()) self.at(item.shows).gotoAndStop(2);
        if (!s.counter.empty()) self.up(1).at(s.counter).play();
        if (s.stepSelf) self.play();
        if (!s.stepsChild.empty()) self.at(s.stepsChild).play();
        // Comes after the play above, so with both stepSelf and takenFrame set the clip ends
        // stopped on takenFrame.
        if (s.takenFrame > 0) self.gotoAndStop(s.takenFrame);
    }
    // Reached even when this call took nothing. Done flags from earlier calls count: if the first
    // of two items went in before, taking the second finds both flags true and starts the run,
    // overriding a stop on takenFrame.
    if (s.runFrame == 0) return;
    for (const SocketItem& item : s.items)
        if (!reach.isTrue(item.done)) return;
    self.gotoAndPlay(s.runFrame);
}

}  // namespace

rt::Behaviour socket(const StageConventions& conventions, const Socket& params) {
    // The scripts outlive this call, so they hold the shared copy rather than the caller's
    // reference.
    const Shared<Socket> s = share(params);
    const FlagsOn flags = conventions.flags;
    rt::Behaviour b;
    reachesContainer(b, s->toContainer);
    b.frame(1, [flags, s](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", s->event, "playNow", [flags, s](rt::Clip& self) {
            if (s->testFrame == 0)
                takeItems(flags, *s, self);
            else
                self.play();
        });
    });
    if (s->testFrame > 0)
        b.frame(s->testFrame, [flags, s](rt::Clip& c) {
            c.stop();
            takeItems(flags, *s, c);
        });
    if (s->takenFrame > 0)
        b.frame(s->takenFrame, [sound = s->takenSound](rt::Clip& c) {
            c.stop();
            if (!sound.empty()) c.playSound(sound);
        });
    return b;
}

rt::Behaviour steppedSocket(const StageConventions& conventions, const SteppedSocket& s) {
    rt::Behaviour b;
    reachesContainer(b, s.toContainer);
    for (int f : s.testFrames)
        b.frame(f, [flags = conventions.flags, s, f](rt::Clip& c) {
            c.stop();
            StageReach reach{c, s.toContainer, flags};
            if (reach.isTrue(s.flag)) {
                reach.take(s.icon);
                c.play();
            } else if (s.backOnRefusal) {
                // Refused on frame 5, the clip goes back to 4 and stops, so playing it again
                // repeats the test; without backOnRefusal it stays on 5.
                c.gotoAndStop(f - 1);
            }
        });
    return b;
}

rt::Behaviour stepCounter(const StepCounter& s) {
    rt::Behaviour b;
    // With waiting 3, frames 1 to 3 each hold the clip; from frame 1, the third play reaches frame
    // 4, which sets the flag.
    for (int f = 1; f <= s.waiting; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    // Without a flag, the frame after the last waiting one gets no script here, not even a stop.
    if (s.doneFlag.empty()) return b;
    reachesContainer(b, s.toContainer);
    b.frame(s.waiting + 1, [s](rt::Clip& c) {
        c.stop();
        StageReach{c, s.toContainer}.set(s.doneFlag, true);
    });
    // Repeats the frame, depth, flag and value of the script above, so the two must change
    // together.
    b.declares(rt::MemberMark{.frame = s.waiting + 1, .steps = s.toContainer, .member = s.doneFlag, .value = true});
    return b;
}

}  // namespace game
