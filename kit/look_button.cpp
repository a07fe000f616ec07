#include "kit/look_button.h"

#include <memory>

namespace game {

rt::Behaviour lookButton(LookButton settings) {
    // Every button of the class and its handler share one copy of the settings.
    auto spec = std::make_shared<const LookButton>(std::move(settings));
    return rt::Behaviour{}.frame(1, [spec](rt::Clip& c) {
        if (spec->stops) c.stop();
        rt::Clip& look = c.at(spec->look);
        look.setHandCursor(true);
        if (spec->hover) {
            look.on(rt::Pointer::Over, "manageMouseOver", [](rt::Clip& l) { l.gotoAndStop(2); });
            look.on(rt::Pointer::Out, "manageMouseOut", [](rt::Clip& l) { l.gotoAndStop(1); });
        }
        // The frame script, kept by the class's bindings in the runtime, holds the settings for as long
        // as any button of the class exists: the handler needs only their address, which a handler
        // keeps without an allocation of its own.
        look.on(spec->trigger, spec->handler, [spec = spec.get()](rt::Clip& l) {
            rt::Clip& button = l.up(1);
            if (spec->pressed == LookButton::Pressed::Before) l.gotoAndStop(3);
            if (spec->action) spec->action(button);
            if (spec->pressed == LookButton::Pressed::After) l.gotoAndStop(3);
        });
    });
}

Action rootTo(int steps, std::string label) {
    return [steps, label = std::move(label)](rt::Clip& button) { button.up(steps).gotoAndStop(label); };
}

void showPressed(rt::Clip& button) { button.at("stagebutton").gotoAndStop(3); }

}  // namespace game
