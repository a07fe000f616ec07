// The buttons of every stage frame (hint, music, leave-stage and its question), the
// stage-complete overlay, the container celebration clip, the monkey roll and the button looks.
#include "kit/arm.h"
#include "kit/look_button.h"
#include "kit/resting_look.h"
#include "menus/actions.h"
#include "menus/links.h"
#include "menus/menus.h"
#include "menus/tables.h"
#include "shell/numbering.h"
#include "shell/tracks.h"

namespace game::menus {

namespace {

using P = LookButton::Pressed;

// Music button: the first tap silences the game, the second restarts the stage's track member of GameRoot.
rt::Behaviour musicButton(const std::string& member) {
    return rt::Behaviour{}
        .reach(1, rt::kRootRole)
        .frame(1, restUntilTapped)
        .frame(2,
               [](rt::Clip& c) {
                   c.stop();
                   stopAllSounds(c);
               })
        .frame(3, [member](rt::Clip& c) { playTrack(c.up(1), member, kStageTrackLoops); });
}

rt::Behaviour overlay() {
    return rt::Behaviour{}
        .frame(1,
               [](rt::Clip& c) {
                   c.stop();
                   c.set("myFranticshort", "Franticshort");
               })
        .frame(2, [](rt::Clip& c) {
            c.stop();
            stopAllSounds(c);
            c.playSound("Franticshort");
        });
}

rt::Behaviour dings() {
    return rt::Behaviour{}
        .frame(2,
               [](rt::Clip& c) {
                   c.set("mySplat", "ding2");
                   c.playSound("ding2");
               })
        .frame(11, [](rt::Clip& c) { c.playSound("ding2"); })
        .frame(20, [](rt::Clip& c) {
            c.stop();
            c.playSound("ding2");
        });
}

// Never sent past frame 1 by the game; its frame 2 is the guarded end screen all the same.
rt::Behaviour containerCelebration() {
    return rt::Behaviour{}
        .reach(2, rt::kRootRole)
        .frame(1, rest)
        .frame(2, [](rt::Clip& c) {
            c.stop();
            c.set("myPop", "Franticshort");
            c.playSound("Franticshort");
            arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [](rt::Clip& self) {
                rt::Clip& root = self.up(2);
                if (root.isFalse("busy") && root.isFalse("objectup")) root.gotoAndStop("menu");
            });
        });
}

// Played, it would run the big monkey through poses 2 to 21; nothing plays it.
rt::Behaviour monkeyRoll() {
    rt::Behaviour b;
    b.reach(1, rt::kRootRole);
    b.frame(1, rest);
    for (int pose = 2; pose <= 21; ++pose)
        b.frame(pose, [pose](rt::Clip& c) { c.up(1).at("mastermonkey.sadmonkey").gotoAndStop(pose); });
    return b;
}

// Inventory button art: its pressed frame sounds and plays on back to the resting frame 1.
rt::Behaviour pressLook(const std::string& member, const std::string& sound) {
    return rt::Behaviour{}
        .frame(1, rest)
        .frame(2, rest)
        .frame(3, [member, sound](rt::Clip& c) {
            c.set(member, sound);
            c.playSound(sound);
        });
}

}  // namespace

void registerHud(rt::Registry& r, const Links& links) {
    for (int s = 1; s <= kStages; ++s) {
        r.bind(kHintButtonClasses[static_cast<size_t>(s - 1)],
               lookButton({
                   .trigger = rt::Pointer::Click,
                   .stops = false,
                   .pressed = P::After,
                   .action = opens(hintAddress(links, s)),
               }));
    }
    r.bind("QualityButtonWalkthrough_1020", restingLook(3, {{.frame = 3, .sound = "buttonpress", .member = "myButton"}}));
    for (const MusicButtonClass& m : kMusicButtonClasses) r.bind(m.symbol, musicButton(m.member));

    r.bind("menubuttonall_1023", lookButton({
                                     .hover = false,
                                     .action = [](rt::Clip& b) { b.up(1).at("quitscreen").gotoAndStop(2); },
                                 }).reach(1, rt::kRootRole));
    r.bind("quitscreenall", restingLook(1));
    r.bind("yesbuttonall1_1027", lookButton({
                                     .trigger = rt::Pointer::Click,
                                     .handler = "gotoStage01",
                                     .pressed = P::Before,
                                     .action = rootTo(2, "menu"),
                                 }).reach(2, rt::kRootRole));
    r.bind("yesbuttonall2_1031", lookButton({
                                     .trigger = rt::Pointer::Click,
                                     .handler = "gotoStage01",
                                     .pressed = P::Before,
                                     .action = [](rt::Clip& b) { b.up(1).gotoAndStop(1); },
                                 }));

    r.bind("celebrationTQLWORLDcopy_392", overlay());
    r.bind("Symbol23_395", lookButton({
                               .handler = "playNow",
                               .action = rootTo(2, "menu"),
                           }).reach(2, rt::kRootRole));
    r.bind("dingallcopy3_405", dings());
    r.bind("celebrationTQLstage0002_982", containerCelebration());
    r.bind("monkeyroll_1015", monkeyRoll());

    r.bind("backbutt_1011", pressLook("myPop", "screw"));
    r.bind("backbuttcopy7_2025", pressLook("myPop2", "screwwav"));
    r.bind("backbuttcopy11_2357", pressLook("myPop", "screwwav"));

    // Look clips that rest on the frame they are sent to.
    r.bind("menulook", restingLook(3));
}

}  // namespace game::menus
