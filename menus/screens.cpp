// The rest of the menu screens: completion screen, advertising trigger, reset dialog, quit,
// mute and the link buttons.
#include "kit/arm.h"
#include "kit/look_button.h"
#include "kit/resting_look.h"
#include "menus/actions.h"
#include "menus/links.h"
#include "menus/menus.h"
#include "platform/runtime.h"

namespace game::menus {

namespace {

// Frame 1 holds the clip until it is sent to frame 2, which sounds on entry and reaches through
// root to put the monkey on its frame 3.
rt::Behaviour completionScreen() {
    return rt::Behaviour{}
        .reach(1, rt::kRootRole)
        .frame(1, rest)
        .frame(2, [](rt::Clip& c) {
            c.stop();
            c.playSound("Franticshort");
            c.up(1).at("mastermonkey.sadmonkey").gotoAndStop(3);
        });
}

// Asks for an interstitial once per arrival at the menu, but only once a stage has been played.
rt::Behaviour advertisingTrigger() {
    return rt::Behaviour{}
        .reach(1, rt::kRootRole)
        .frame(2,
               [](rt::Clip& c) {
                   // Stops first, then plays on only if gameplayed is true on root. Otherwise the
                   // clip waits here and never reaches frame 3, where adplay is set. Once released
                   // it runs on to frame 30 and rests, so adplay is set once per pass.
                   c.stop();
                   if (c.up(1).isTrue("gameplayed")) c.play();
               })
        .frame(3, [](rt::Clip& c) { c.up(1).set("adplay", true); })
        .frame(30, rest);
}

using P = LookButton::Pressed;

// The mute button shows the volume as it stands, so its first click always changes what is heard.
rt::Behaviour muteButton() {
    // The member Mute, the mutte indicator and the audio volume show one state and have to change
    // together. Frame 1 derives the first two from the volume, so a button that appears later
    // agrees with what an earlier one set.
    return rt::Behaviour{}.frame(1, [](rt::Clip& c) {
        c.stop();
        const bool muted = c.runtime().services().audio.volume() == 0;
        c.set("Mute", muted);
        c.at("mutte").gotoAndStop(muted ? 2 : 1);
        arm(c, "mutebutton", rt::Pointer::Click, "muteSound", [](rt::Clip& button) {
            // Flips the stored flag, then brings volume and indicator into line. From volume 1,
            // Mute starts false: the first click sets it true, with volume 0 and indicator frame
            // 2; the second sets it false, with volume 1 and frame 1. Unmuting sets 1 whatever the
            // level was before.
            const bool mute = !button.isTrue("Mute");
            button.set("Mute", mute);
            button.runtime().services().audio.setVolume(mute ? 0 : 1);
            button.at("mutte").gotoAndStop(mute ? 2 : 1);
        });
    });
}

enum class Address { Site, StoreListing, OtherGame, Contact, Social, ShortMessage, Video };

// Returns a reference into links, valid only as long as links is; registerScreens passes it
// straight to opens, which takes its own copy.
const std::string& addressOf(const Links& links, Address a) {
    switch (a) {
        case Address::Site: return links.site;
        case Address::StoreListing: return links.storeListing;
        case Address::OtherGame: return links.otherGame;
        case Address::Contact: return links.contact;
        case Address::Social: return links.social;
        case Address::ShortMessage: return links.shortMessage;
        case Address::Video: return links.video;
    }
    // Each enumerator returns above, so only a value outside the enum gets here; the line keeps
    // the function from running off its end.
    return links.site;
}

// One row of the link button table: the class to bind and how its settings differ from the
// lookButton defaults.
struct LinkButton {
    const char* symbol;
    rt::Pointer trigger;
    Address opens;
    // True shows the look's frame 3 after the address has been handed over; false leaves the
    // pressed frame out.
    bool pressedLook;
    // False lets the button clip play on past frame 1 instead of stopping there.
    bool stops;
};

// Rows differ in trigger as well as address: Press acts as the pointer goes down, the others later
// in the tap.
constexpr LinkButton kLinkButtons[] = {
    {.symbol = "buttonurl_2", .trigger = rt::Pointer::Click, .opens = Address::Site, .pressedLook = true, .stops = false},
    {.symbol = "MoreTQLButtonall_480", .trigger = rt::Pointer::Press, .opens = Address::Site, .pressedLook = false, .stops = true},
    {.symbol = "reportabugbuttonall_486", .trigger = rt::Pointer::Release, .opens = Address::Contact, .pressedLook = true, .stops = true},
    {.symbol = "Pleaseratethisapp_491", .trigger = rt::Pointer::Release, .opens = Address::StoreListing, .pressedLook = true, .stops = true},
    {.symbol = "gamebutton_495", .trigger = rt::Pointer::Click, .opens = Address::OtherGame, .pressedLook = true, .stops = false},
    {.symbol = "facebookbuttonall_523", .trigger = rt::Pointer::Click, .opens = Address::Social, .pressedLook = true, .stops = true},
    {.symbol = "twitterbuttonall_526", .trigger = rt::Pointer::Click, .opens = Address::ShortMessage, .pressedLook = true, .stops = true},
    {.symbol = "youtubebuttonall_529", .trigger = rt::Pointer::Click, .opens = Address::Video, .pressedLook = true, .stops = true},
};

}  // namespace

void registerScreens(rt::Registry& r, const Links& links) {
    r.bind("completionwelldonescreen_816", completionScreen());
    r.bind("Symbol3copy26_836", advertisingTrigger());
    r.bind("mutebuttonall_306", muteButton());
    r.bind("muteindicator", restingLook(1));

    // Root is two parents above this button, so reach and rootTo both say 2; the two numbers have
    // to change together if the button is moved to another depth.
    r.bind("ResetButtonAlltql1_809", lookButton({
                                         .trigger = rt::Pointer::Click,
                                         .handler = "playNow",
                                         .action = rootTo(2, "reset01"),
                                     }).reach(2, rt::kRootRole));
    r.bind("yesbuttonallRESETtql1_839", lookButton({
                                            .trigger = rt::Pointer::Click,
                                            .handler = "playNow",
                                            .action =
                                                [](rt::Clip& b) {
                                                    rt::Clip& root = b.up(1);
                                                    // Both calls are made before root moves, so the
                                                    // splash screen starts after they have run.
                                                    root.call("destroysaves");
                                                    root.call("monkeysfounddestroysaves");
                                                    // Works because this button keeps the default look
                                                    // name, stagebutton, which showPressed looks up. It
                                                    // is called by hand here so that the pressed frame
                                                    // is set before root leaves the screen.
                                                    showPressed(b);
                                                    // Plays on from splash, unlike rootTo, which would
                                                    // stop root on the label.
                                                    root.gotoAndPlay("splash");
                                                },
                                        }).reach(1, rt::kRootRole));
    // Before puts the look on frame 3 while root is still on this screen, ahead of the jump to the
    // menu.
    r.bind("Nobuttonreturntql1_843", lookButton({
                                         .trigger = rt::Pointer::Click,
                                         .handler = "playNow",
                                         .pressed = P::Before,
                                         .action = rootTo(1, "menu"),
                                     }).reach(1, rt::kRootRole));
    // Quits as soon as the pointer goes down, without waiting for a release, and has no hover
    // frames.
    r.bind("menubuttonallquit_807", lookButton({
                                        .trigger = rt::Pointer::Press,
                                        .handler = "quitApp",
                                        .hover = false,
                                        .action = [](rt::Clip& b) { b.runtime().services().app.quit(); },
                                    }));

    for (const LinkButton& link : kLinkButtons) {
        // The address is copied into the action at registration, so links need not outlive this
        // call and later changes to it do not reach the buttons. A refused address still shows the
        // pressed look, since After does not depend on the outcome.
        r.bind(link.symbol, lookButton({
                                .trigger = link.trigger,
                                .stops = link.stops,
                                .pressed = link.pressedLook ? P::After : P::None,
                                .action = opens(addressOf(links, link.opens)),
                            }));
    }
}

}  // namespace game::menus
