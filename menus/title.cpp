// The title's one-item intro puzzle, its back button and the splash animation.
#include "menus/menus.h"

#include "kit/arm.h"

namespace game::menus {

namespace {

// Title logo: tapped with the go item selected it opens and leads to the splash; otherwise it rattles.
rt::Behaviour titleLogo() {
    return rt::Behaviour{}
        .reach(2, rt::kRootRole)
        .frame(1, restUntilTapped)
        .frame(2,
               [](rt::Clip& c) {
                   rt::Clip& intro = c.up(1);
                   if (intro.isTrue("goup")) {
                       intro.at("inventoryg.objects.objectgo").gotoAndStop(1);
                       intro.at("inventoryg").gotoAndStop(1);
                       c.gotoAndPlay("unlock");
                   }
                   c.playSound("rattlewav");
               })
        .frame(9, [](rt::Clip& c) { c.gotoAndStop(1); })
        .frame(12,
               [](rt::Clip& c) {
                   c.playSound("unlock");
                   c.up(2).at("mastermonkey.sadmonkey").gotoAndStop(13);
               })
        .frame(20, [](rt::Clip& c) { c.playSound("Franticshort"); })
        .frame(80, [](rt::Clip& c) { c.up(2).gotoAndStop("splash"); });
}

// Go pickup: taken, it flashes the intro inventory, shows the go icon and plays the bag.
rt::Behaviour goPickup() {
    return rt::Behaviour{}
        .frame(1, restUntilTapped)
        .frame(2, [](rt::Clip& c) {
            c.stop();
            rt::Clip& inventory = c.up(1).at("inventoryg");
            inventory.at("circleflash").gotoAndPlay(2);
            inventory.at("objects.objectgo").play();
            inventory.at("backpack").play();
        });
}

// Intro inventory: closed, open, item held. Closing steps back one frame, so leaving the
// item-held frame keeps the selection until a second close.
rt::Behaviour introInventory() {
    return rt::Behaviour{}
        .frame(1,
               [](rt::Clip& c) {
                   c.stop();
                   c.up(1).set("goup", false);
                   arm(c, "playnowbutton", rt::Pointer::Release, "playNow",
                       [](rt::Clip& self) { self.gotoAndStop(2); });
               })
        .frame(2,
               [](rt::Clip& c) {
                   c.stop();
                   arm(c, "playnowbutton2", rt::Pointer::Release, "playNow2",
                       [](rt::Clip& self) { self.prevFrame(); });
                   c.playSound("pop");
               })
        // Sounds are played by name, so the pop exists whichever frame comes first.
        .frame(3, [](rt::Clip& c) {
            c.stop();
            c.playSound("pop");
        });
}

// Go icon: shown, a tap selects the go item and puts the intro inventory on its item-held frame.
rt::Behaviour goIcon() {
    return rt::Behaviour{}
        .selectedWhile({.steps = 3, .member = "goup", .held = true})
        .frame(1, rest)
        .frame(2, [](rt::Clip& c) {
            c.stop();
            arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [](rt::Clip& icon) {
                icon.up(3).set("goup", true);
                icon.up(2).gotoAndStop(3);
            });
        });
}

rt::Behaviour backButton() {
    return rt::Behaviour{}.frame(1, [](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [](rt::Clip& self) { self.up(1).gotoAndStop(1); });
    });
}

// Splash animation: plays from its creation and hands over to the monkey choice.
rt::Behaviour splashAnimation() {
    return rt::Behaviour{}.reach(1, rt::kRootRole).frame(56, [](rt::Clip& c) { c.up(1).gotoAndStop("monkeychoice"); });
}

}  // namespace

void registerTitle(rt::Registry& r) {
    r.bind("logoall_407", titleLogo());
    r.bind("gopickup_412", goPickup());
    r.bind("inventorytutorial_415", introInventory());
    r.bind("objectgo_427", goIcon());
    r.bind("MASTERbuttonbacklongcopy_463", backButton());
    r.bind("logoani_470", splashAnimation());
}

}  // namespace game::menus
