#include <string>

#include "dressup/button_look.h"
#include "dressup/dressup_parts.h"
#include "platform/clip.h"
#include "shell/numbering.h"

namespace game {

namespace {

constexpr int kHats = 30;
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

// Hat button k: a click chooses hat k and replays the hat choice, so the big monkey puts it on.
rt::Behaviour hatButton(int k) {
    rt::Behaviour b;
    b.frame(1, [k](rt::Clip& c) {
        c.stop();
        rt::Clip& look = armLook(c, "stagebutton");
        look.on(rt::Pointer::Click, "gotoStage01", [k](rt::Clip& l) {
            rt::Clip& root = l.up(2);
            for (int i = 1; i <= kHatFlags; ++i) root.set(hatFlag(i), i == k);
            root.gotoAndPlay("hatchoice");
        });
    });
    return b;
}

// The hat choice's next button: on to the menu.
rt::Behaviour nextToMenu() {
    rt::Behaviour b;
    b.frame(1, [](rt::Clip& c) {
        c.stop();
        rt::Clip& look = armLook(c, "mainmenubutton");
        look.on(rt::Pointer::Release, "Gotomenu", [](rt::Clip& l) { l.up(2).gotoAndStop("menu"); });
    });
    return b;
}

// The menu's hat-choice button, inside a holder on the menu frame.
rt::Behaviour menuToHats() {
    rt::Behaviour b;
    b.frame(1, [](rt::Clip& c) {
        c.stop();
        rt::Clip& look = armLook(c, "stagebutton");
        look.on(rt::Pointer::Release, "goThere", [](rt::Clip& l) {
            l.gotoAndStop(3);
            l.up(3).gotoAndPlay("hatchoice");
        });
    });
    return b;
}

}  // namespace

void registerHatChoice(rt::Registry& r) {
    for (int k = 1; k <= kHats; ++k) r.bind(kHatButtons[k - 1], hatButton(k));
    bindLook(r, {.symbol = "hatbuttonlook_857", .frames = 2});
    r.bind("Nextbuttonall_854", nextToMenu());
    bindLook(r, {.symbol = "Nextbuttonalllook_855", .frames = 2});
    r.bind("Hatchoicebutton_477", menuToHats());
    bindLook(r, {.symbol = "Hatchoicebuttonall_478",
                 .frames = 3,
                 .sounds = {{.frame = 2, .member = "mySqueak", .sound = "squeak"},
                            {.frame = 3, .member = "myButton", .sound = "buttonpressing"}}});
}

}  // namespace game
