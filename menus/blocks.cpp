/*
 * Supplies button behaviours and frame scripts for menu clips. A look button arms its look clip
 * when frame 1 runs, and the handler passes the look's parent to an action such as those rootTo
 * and opens make. Plain hit areas go through armHit, on which armPlayOn and restUntilTapped are
 * layered.
 */
#include "menus/blocks.h"

#include <iostream>

#include "menus/links.h"
#include "platform/runtime.h"

namespace game::menus {

void showPressed(rt::Clip& button) { button.at("stagebutton").gotoAndStop(3); }

rt::Behaviour lookButton(LookButton spec) {
    return rt::Behaviour{}.frame(1, [spec](rt::Clip& c) {
        if (spec.stops) c.stop();
        rt::Clip& look = c.at(spec.look);
        look.setHandCursor(true);
        if (spec.hover) {
            look.on(rt::Pointer::Over, "manageMouseOver", [](rt::Clip& l) { l.gotoAndStop(2); });
            look.on(rt::Pointer::Out, "manageMouseOut", [](rt::Clip& l) { l.gotoAndStop(1); });
        }
        // The handler holds its own copy of the settings. It runs on the look clip, so the button
        // is one parent up. An empty action is skipped, because calling an empty std::function
        // throws.
        look.on(spec.trigger, spec.handler, [spec](rt::Clip& l) {
            rt::Clip& button = l.up(1);
            if (spec.pressed == LookButton::Pressed::Before) l.gotoAndStop(3);
            if (spec.action) spec.action(button);
            if (spec.pressed == LookButton::Pressed::After) l.gotoAndStop(3);
        });
    });
}

rt::Clip& armHit(rt::Clip& c, const std::string& hitArea, rt::Pointer event, const std::string& handler,
                 rt::Script fn) {
    rt::Clip& hit = c.at(hitArea);
    hit.setHandCursor(true);
    hit.on(event, handler, std::move(fn));
    return hit;
}

Action rootTo(int steps, std::string label) {
    return [steps, label = std::move(label)](rt::Clip& button) { button.up(steps).gotoAndStop(label); };
}

Action opens(std::string address) {
    return [address = std::move(address)](rt::Clip& button) {
        openAddress(button.runtime().services().browser, address, std::cerr);
    };
}

void armPlayOn(rt::Clip& c, const std::string& hitArea, const std::string& handler) {
    // The handler receives the hit area, not its owner, and climbs one parent to play it, so
    // hitArea has to name a direct child of c.
    armHit(c, hitArea, rt::Pointer::Release, handler, [](rt::Clip& h) { h.up(1).play(); });
}

void rest(rt::Clip& c) { c.stop(); }

void restUntilTapped(rt::Clip& c) {
    c.stop();
    armPlayOn(c, "playnowbutton");
}

rt::Behaviour restingLook(int frames, std::vector<LookSound> sounds) {
    rt::Behaviour b;
    for (int f = 1; f <= frames; ++f) {
        std::vector<LookSound> here;
        for (const LookSound& s : sounds)
            if (s.frame == f) here.push_back(s);
        // Each frame's script owns just the sounds picked for it, so entering a frame needs no
        // search.
        b.frame(f, [here = std::move(here)](rt::Clip& c) {
            c.stop();
            for (const LookSound& s : here) {
                if (!s.member.empty()) c.set(s.member, s.sound);
                c.playSound(s.sound);
            }
        });
    }
    return b;
}

void stopAllSounds(rt::Clip& c) { c.runtime().services().audio.stopAll(); }

}  // namespace game::menus
