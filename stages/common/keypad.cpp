#include "stages/common/keypad.h"

#include <cstdio>
#include <stdexcept>

#include "kit/arm.h"
#include "platform/runtime.h"
#include "stages/common/stage_reach.h"

namespace game {
namespace {

// The panel's method that its display calls on each resting frame: only the overlay that the code
// names for that place is shown and takes clicks.
const char* const kShowRightKey = "showRightKey";

// Whether a key has been pressed since the display was last cleared (the press may step it only at the
// next tick).
bool entryBegun(const rt::Clip& display) { return display.frame() != 1 || display.playing(); }

}  // namespace

std::string keyName(int key) {
    char name[16];
    std::snprintf(name, sizeof name, "button%02d", key);
    return name;
}

rt::Behaviour keypadPanel(const KeypadPanel& p) {
    if (p.code.empty() || p.room.empty()) throw std::logic_error("a keypad panel has a code and a room to return to");
    rt::Behaviour b;
    b.role(kKeypadPanel);
    reachesContainer(b, 1);
    b.declares(rt::PressCode{.frame = 2, .pressed = p.code});
    b.frame(1, [p](rt::Clip& c) {
        c.stop();
        // Back from the error run with an entry begun since frame 33 cleared the display, the entry goes
        // on and keeps its flag: setting it true again would forgive a wrong key pressed there.
        if (!entryBegun(c.at("numbers"))) c.up(1).set("numberscorrect", true);
        arm(c, p.close, rt::Pointer::Release, handlerFor(p.close),
            [room = p.room](rt::Clip& self) { self.up(1).gotoAndStop(room); });
    });
    b.frame(2, [p](rt::Clip& c) {
        if (!c.up(1).isTrue("numberscorrect")) {
            c.gotoAndPlay("error");
            return;
        }
        c.stop();
        Opens opens = p.opens;
        opens.containerLabel = p.room;
        openTarget(c, opens, 1);
    });
    b.at("error", [](rt::Clip&) {});  // nothing runs there; binding it makes loading check the label
    b.frame(11, [](rt::Clip& c) {
        c.play();
        c.playSound("error");
    });
    // The cleared display is ready for a new entry at once, so the flag starts afresh with it.
    b.frame(33, [](rt::Clip& c) {
        c.at("numbers").gotoAndStop(1);
        c.up(1).set("numberscorrect", true);
    });
    b.method(kShowRightKey, [code = p.code](rt::Clip& panel) {
        rt::Clip& display = panel.at("numbers");
        const size_t place = static_cast<size_t>(display.frame());
        const std::string right = place >= 1 && place <= code.size() ? code[place - 1] : "";
        bool shown = false;
        for (const auto& overlay : display.children()) {
            overlay->setVisible(overlay->symbol() == right);
            shown = shown || overlay->symbol() == right;
        }
        // A code that names an overlay the display does not carry there could never be typed.
        if (!shown) panel.runtime().report("no right-key overlay " + (right.empty() ? "in the code" : right) +
                                           " on frame " + std::to_string(place) + " of " + display.describe());
    });
    return b;
}

rt::Behaviour keypadDisplay(int places) {
    rt::Behaviour b;
    b.reach(1, kKeypadPanel);
    for (int f = 1; f <= places; ++f)
        b.frame(f, [](rt::Clip& c) {
            c.stop();
            c.up(1).call(kShowRightKey);
        });
    // The last place's press has the panel judge the entry: from its resting frame 1 it plays on to
    // frame 2; an entry typed after the error run cleared the display is judged at once.
    b.frame(places + 1, [](rt::Clip& c) {
        rt::Clip& panel = c.up(1);
        if (panel.frame() == 1)
            panel.play();
        else
            panel.gotoAndPlay(2);
        c.play();
    });
    b.frame(12, [](rt::Clip& c) { c.gotoAndStop(9); });
    return b;
}

rt::Behaviour keypadKey(const std::string& sound) {
    rt::Behaviour b;
    reachesContainer(b, 2);
    b.reach(1, kKeypadPanel);
    b.frame(1, [sound](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [sound](rt::Clip& self) {
            self.up(2).set("numberscorrect", false);
            self.up(1).at("numbers").play();
            self.at("button").play();
            if (!sound.empty()) self.playSound(sound);
        });
    });
    return b;
}

rt::Behaviour rightKeyOverlay(int key, const std::string& sound) {
    rt::Behaviour b;
    b.reach(2, kKeypadPanel);
    b.frame(1, [key, sound](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [look = keyName(key) + ".button", sound](rt::Clip& self) {
            self.up(2).at(look).play();
            self.up(1).play();
            if (!sound.empty()) self.playSound(sound);
        });
    });
    return b;
}

}  // namespace game
