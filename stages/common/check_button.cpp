#include "stages/common/check_button.h"

#include "kit/arm.h"
#include "platform/clip.h"
#include "stages/common/guard.h"
#include "stages/common/settings.h"

namespace game {

rt::Script checkClick(const StageConventions& s, const CheckButton& params) {
    const Shared<CheckButton> p = share(params);
    return [p, guard = p->guard.value_or(s.guard)](rt::Clip& c) {
        arm(c, "playnowbutton", p->event, "playNow", [p, guard](rt::Clip& self) {
            if (!guardLets(guard, self, p->toContainer)) return;
            if (p->openFrame > 0 && self.frame() == p->openFrame) return;
            self.play();
            if (!p->press.empty()) self.at(p->press).play();
            if (!p->clickSound.empty()) self.playSound(p->clickSound);
        });
    };
}

rt::Behaviour checkButton(const StageConventions& s, const CheckButton& p) {
    rt::Script armClick = checkClick(s, p);
    rt::Behaviour b;
    b.frame(p.waitFrame, [armClick](rt::Clip& c) {
        c.stop();
        armClick(c);
    });
    if (p.waitFrame != 1) b.frame(1, [](rt::Clip& c) { c.stop(); });
    for (int f : p.armFrames) b.frame(f, armClick);
    addCheck(b, s, p.check, p.toContainer);
    addRun(b, p.run);
    if (p.openFrame > 0) b.frame(p.openFrame, [](rt::Clip& c) { c.stop(); });
    return b;
}

CheckButton enterKey(const std::vector<std::string>& code, const std::string& door, int room) {
    return {.clickSound = "screwwav",
            .press = "playnowbutton",
            .check = {.lock = {.flags = code},
                      .opens = {.from = From::Container, .path = "scene1." + door, .label = "unlock",
                                .containerFrame = room}},
            .run = {.back = {{11, 1}}}};
}

CheckButton viewCheck(std::vector<std::string> code, const std::string& door, const std::string& room,
                      const std::string& clickSound) {
    return {.clickSound = clickSound,
            .check = {.frame = 3,
                      .lock = {.flags = std::move(code)},
                      .opens = {.from = From::Container, .path = "scene1." + door, .label = "unlock",
                                .containerLabel = room}},
            .run = {.sounds = {{2, "screwwav"}}}};
}

}  // namespace game
