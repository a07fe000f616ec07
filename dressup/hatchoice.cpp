#include <string>

#include "dressup/dressup_parts.h"
#include "shell/kinds.h"
#include "menus/blocks.h"
#include "platform/clip.h"
#include "shell/numbering.h"

namespace game {

namespace {

constexpr int kHatFlags = 75;  // the hat buttons also clear hat31..hat75

// The class of hat button k, at index k - 1.
constexpr const char* kHatButtons[kHats] = {
    "hat01buttonallcopy_856", "hat02buttonallcopy_859", "hat03buttonallcopy_861", "hat04buttonallcopy_863",
    "hat05buttonallcopy_865", "hat06buttonallcopy_868", "hat07buttonall_870",     "hat08buttonall_872",
    "hat09buttonall_874",     "hat10buttonall_876",     "hat11buttonall_878",     "hat12buttonall_880",
    "hat13buttonall_882",     "hat14buttonall_884",     "hat15buttonall_886",     "hat16buttonall_888",
    "hat17buttonall_890",     "hat18buttonall_892",     "hat19buttonall_894",     "hat20buttonall_896",
    "hat21buttonall_898",     "hat22buttonall_900",     "hat23buttonall_902",     "hat24buttonall_904",
    "hat25buttonall_906",     "hat26buttonall_908",     "hat27buttonall_910",     "hat28buttonall_912",
    "hat29buttonall_914",     "hat30buttonall_916",
};

// Hat button k: a click chooses hat k and replays the hat choice, so the big monkey puts it on. It
// counts as chosen while its flag is true.
rt::Behaviour hatButton(int k) {
    return menus::lookButton({
        .trigger = rt::Pointer::Click,
        .handler = "gotoStage01",
        .action =
            [k](rt::Clip& button) {
                rt::Clip& root = button.up(1);
                for (int i = 1; i <= kHatFlags; ++i) root.set(hatFlag(i), i == k);
                root.gotoAndPlay("hatchoice");
            },
    }).selectedWhile({.steps = 1, .member = hatFlag(k)});
}

// The hat choice's next button: on to the menu.
rt::Behaviour nextToMenu() {
    return menus::lookButton({
        .look = "mainmenubutton",
        .handler = "Gotomenu",
        .action = menus::rootTo(1, "menu"),
    });
}

}  // namespace

void registerHatChoice(rt::Registry& r) {
    for (int k = 1; k <= kHats; ++k) r.bind(kHatButtons[k - 1], hatButton(k));
    r.bind("hatbuttonlook_857", menus::restingLook(2));
    r.bind("Nextbuttonall_854", nextToMenu());
    r.bind("Nextbuttonalllook_855", menus::restingLook(2));
    r.bind("Hatchoicebutton_477", menuButtonTo("hatchoice"));
    r.bind("Hatchoicebuttonall_478",
           menus::restingLook(3, {{.frame = 2, .sound = "squeak", .member = "mySqueak"},
                                  {.frame = 3, .sound = "buttonpressing", .member = "myButton"}}));
}

}  // namespace game
