#include "stages/common/check.h"

#include "stages/common/ride_clip.h"
#include "stages/common/stage_reach.h"

namespace game {

void openTarget(rt::Clip& self, const Opens& o, int toContainer) {
    rt::Clip& start = o.from == From::Container ? self.up(toContainer) : o.from == From::Parent ? self.up(1) : self;
    rt::Clip& target = o.path.empty() ? start : start.at(o.path);
    if (o.rideStart)
        startRide(target);
    else if (o.label.empty())
        target.play();
    else
        target.gotoAndPlay(o.label);
    if (!o.containerLabel.empty())
        self.up(toContainer).gotoAndStop(o.containerLabel);
    else if (o.containerFrame > 0)
        self.up(toContainer).gotoAndStop(o.containerFrame);
}

void addOpens(rt::Behaviour& b, int frame, std::vector<Opens> opens, int toContainer) {
    reachesContainer(b, toContainer);
    b.frame(frame, [opens = std::move(opens), toContainer](rt::Clip& self) {
        for (const Opens& o : opens) openTarget(self, o, toContainer);
    });
}

void addCheck(rt::Behaviour& b, const StageConventions& s, const Check& c, int toContainer) {
    reachesContainer(b, toContainer);
    const FlagsOn on = c.lock.on.value_or(s.flags);
    if (!c.lock.flags.empty() || !c.lock.off.empty())
        b.declares(rt::CodeTest{.frame = c.frame, .steps = stepsToFlags(on, toContainer), .wantTrue = c.lock.flags,
                                .wantFalse = c.lock.off});
    b.frame(c.frame, [c, on, toContainer](rt::Clip& self) {
        if (!c.sound.empty() && !c.soundAfterTest) self.playSound(c.sound);
        if (codeRight(StageReach{self, toContainer, on}.holder(), c.lock)) {
            if (c.opens.from != From::Self && !c.runsOn) self.stop();
            openTarget(self, c.opens, toContainer);
            for (const Opens& o : c.alsoOpens) openTarget(self, o, toContainer);
        }
        if (!c.sound.empty() && c.soundAfterTest) self.playSound(c.sound);
    });
}

}  // namespace game
