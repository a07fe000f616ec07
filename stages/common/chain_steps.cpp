#include "stages/common/chain_steps.h"

#include "kit/arm.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Script handlerItemStep(FlagsOn flags, HandlerItemStep params, int toContainer) {
    const Shared<HandlerItemStep> step = share(std::move(params));
    return [flags, step, toContainer](rt::Clip& c) {
        c.stop();
        if (!step->enterSound.empty()) c.playSound(step->enterSound);
        arm(c, step->hitArea, step->event, step->event == rt::Pointer::Press ? "pressNow" : handlerFor(step->hitArea),
            [flags, step, toContainer](rt::Clip& self) {
                StageReach reach{self, toContainer, flags};
                if (!reach.isTrue(step->flag)) return;
                reach.take(step->icon);
                if (!step->useSound.empty()) self.playSound(step->useSound);
                if (step->toFrame > 0)
                    self.gotoAndStop(step->toFrame);
                else
                    self.play();
            });
    };
}

}  // namespace game
