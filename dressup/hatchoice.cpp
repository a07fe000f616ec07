#include <string>

#include "dressup/dressup_parts.h"
#include "generated/game_tables.h"
#include "kit/look_button.h"
#include "kit/resting_look.h"
#include "platform/clip.h"
#include "shell/kinds.h"
#include "shell/numbering.h"

namespace game {

namespace {

constexpr int kHatFlags = 75;  // the hat buttons also clear hat31..hat75

// The class of hat button k is tables::kHatButtons[k - 1] (assets/tables.py, written into generated/game_tables.h).
static_assert(tables::kHatButtons.size() == kHats);

// Hat button k: a click chooses hat k and replays the hat choice, so the big monkey puts it on. It
// counts as chosen while its flag is true.
rt::Behaviour hatButton(int k) {
    return lookButton({
        .trigger = rt::Pointer::Click,
        .handler = "gotoStage01",
        .action =
            [k](rt::Clip& button) {
                rt::Clip& root = button.up(1);
                for (int i = 1; i <= kHatFlags; ++i) root.set(hatFlag(i), i == k);
                root.gotoAndPlay("hatchoice");
            },
    })
        .reach(1, rt::kRootRole)
        .selectedWhile({.steps = 1, .member = hatFlag(k)});
}

// The hat choice's next button: on to the menu.
rt::Behaviour nextToMenu() {
    return lookButton({
        .look = "mainmenubutton",
        .handler = "Gotomenu",
        .action = rootTo(1, "menu"),
    }).reach(1, rt::kRootRole);
}

}  // namespace

void registerHatChoice(rt::Registry& r) {
    for (int k = 1; k <= kHats; ++k) r.bind(tables::kHatButtons[static_cast<size_t>(k - 1)], hatButton(k));
    r.bind("hatbuttonlook_857", restingLook(2));
    r.bind("Nextbuttonall_854", nextToMenu());
    r.bind("Nextbuttonalllook_855", restingLook(2));
    r.bind("Hatchoicebutton_477", menuButtonTo("hatchoice"));
    r.bind("Hatchoicebuttonall_478",
           restingLook(3, {{.frame = 2, .sound = "squeak", .member = "mySqueak"},
                                  {.frame = 3, .sound = "buttonpressing", .member = "myButton"}}));
}

}  // namespace game
