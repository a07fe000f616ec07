#include "stages/common/chain_steps.h"

#include "stages/common/stage_reach.h"

namespace game {

rt::Clip& StageReach::icon(const std::string& name) const {
    return container().at("inventoryg.objects." + name);
}

void StageReach::closeInventory() const { container().at("inventoryg").gotoAndStop(1); }

void StageReach::flashInventory() const { container().at("inventoryg.circleflash").gotoAndPlay(2); }

void arm(rt::Clip& c, const std::string& hitArea, rt::Pointer event, const std::string& handler,
         std::function<void(rt::Clip&)> fn) {
    rt::Clip& hit = c.at(hitArea);
    hit.setHandCursor(true);
    rt::Clip* owner = &c;  // the hit area is the owner's child, so it never outlives it
    hit.on(event, handler, [owner, fn = std::move(fn)](rt::Clip&) { fn(*owner); });
}

rt::Script handlerItemStep(HandlerItemStep step, int toContainer) {
    return [step, toContainer](rt::Clip& c) {
        c.stop();
        if (!step.enterSound.empty()) c.playSound(step.enterSound);
        arm(c, step.hitArea, rt::Pointer::Release, step.hitArea == "playnowbutton" ? "playNow" : "playNow2",
            [step, toContainer](rt::Clip& self) {
                if (!StageReach{self, toContainer}.root().isTrue(step.flag)) return;
                takeItem(self, toContainer, step.icon);
                if (!step.useSound.empty()) self.playSound(step.useSound);
                self.play();
            });
    };
}

void addFrame(rt::Behaviour& b, int f, rt::Script s) {
    auto it = b.frames.find(f);
    if (it == b.frames.end()) {
        b.frames[f] = std::move(s);
        return;
    }
    it->second = [first = std::move(it->second), second = std::move(s)](rt::Clip& c) {
        first(c);
        second(c);
    };
}

}  // namespace game
