#include <array>
#include <string>

#include "dressup/dressup_parts.h"
#include "kit/arm.h"
#include "kit/look_button.h"
#include "kit/resting_look.h"
#include "platform/clip.h"
#include "shell/kinds.h"

namespace game {

namespace {

// A frame of the monkey choice circle: its hit area, its click handler and the kind it chooses.
struct CircleFrame {
    const char* button;
    const char* handler;
    const char* flag;
    int monkeyFrame;
};

constexpr std::array<CircleFrame, 7> kCircle{{
    {"button", "playNow", "largemonkey", 1},
    {"button2", "playNow2", "girlmonkey", 5},
    {"button3", "playNow3", "oldmonkey", 4},
    {"button4", "playNow4", "toddlermonkey", 2},
    {"button5", "playNow5", "babymonkey", 3},
    {"button6", "playNow6", "boymonkey", 6},
    {"button7", "playNow7", "grandmamonkey", 7},
}};

int circleFrameOf(const char* flag) {
    for (size_t i = 0; i < kCircle.size(); ++i)
        if (std::string(kCircle[i].flag) == flag) return static_cast<int>(i) + 1;
    return 1;
}

// Exactly one kind flag true.
void setKind(rt::Clip& root, const CircleFrame& chosen) {
    for (const Kind& k : kKinds) root.set(k.flag, std::string(k.flag) == chosen.flag);
}

void showKind(rt::Clip& root, const CircleFrame& chosen) { root.at("mastermonkey").gotoAndStop(chosen.monkeyFrame); }

void restore(rt::Clip& circle) {
    rt::Clip& root = circle.up(1);
    for (const Kind& k : kKinds)
        if (root.isTrue(k.flag)) circle.gotoAndStop(circleFrameOf(k.flag));
}

rt::Behaviour circle() {
    rt::Behaviour b;
    b.reach(1, rt::kRootRole);
    b.frame(1, [](rt::Clip& c) {
        c.stop();
        for (size_t i = 0; i < kCircle.size(); ++i) {
            const int frame = static_cast<int>(i) + 1;
            arm(c, kCircle[i].button, rt::Pointer::Click, kCircle[i].handler, [frame](rt::Clip& circleClip) {
                rt::Clip& root = circleClip.up(1);
                if (!root.isFalse("busy")) return;
                if (frame > 1) {
                    circleClip.gotoAndStop(frame);
                    return;
                }
                setKind(root, kCircle[0]);
                circleClip.gotoAndStop(1);
                showKind(root, kCircle[0]);
            });
        }
        restore(c);
    });
    for (size_t i = 1; i < kCircle.size(); ++i) {
        const CircleFrame& f = kCircle[i];
        b.frame(static_cast<int>(i) + 1, [&f](rt::Clip& c) {
            c.stop();
            setKind(c.up(1), f);
            showKind(c.up(1), f);
        });
    }
    return b;
}

// The monkey choice's next button: on to the hat choice.
rt::Behaviour nextToHats() {
    return lookButton({
        .look = "mainmenubutton",
        .handler = "Gotomenu",
        .pressed = LookButton::Pressed::After,
        .action = rootTo(1, "hatchoice"),
    }).reach(1, rt::kRootRole);
}

}  // namespace

void registerMonkeyChoice(rt::Registry& r) {
    r.bind("monkeychoicecirle_850", circle());
    // Each kind button has a class of its own, named after its flag, and counts as chosen while the
    // flag is true on GameRoot, two steps up through the circle.
    for (const CircleFrame& f : kCircle)
        r.bind(std::string(f.flag) + "button",
               rt::Behaviour{}.reach(2, rt::kRootRole).selectedWhile({.steps = 2, .member = f.flag}));
    r.bind("Nextbuttonall2_846", nextToHats());
    r.bind("Nextbuttonall2look_847", restingLook(3));
    r.bind("Monkeychoicebutton_472", menuButtonTo("monkeychoice"));
    r.bind("Monkeychoicebuttonall_473", restingLook(3));
}

}  // namespace game
