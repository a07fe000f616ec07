// The stage select: 44 stage buttons, the page arrows and the eleven safes of found monkeys.
#include "menus/menus.h"

#include "kit/arm.h"
#include "kit/look_button.h"
#include "kit/resting_look.h"
#include "menus/actions.h"
#include "menus/tables.h"
#include "shell/numbering.h"
#include "shell/progress.h"

namespace game::menus {

namespace {

// Stage button: frame 1 normal, frame 2 finished; either starts its stage on release.
rt::Behaviour stageButton(int stage) {
    const std::string label = stageLabel(stage);
    return lookButton({
                          .handler = "playNow",
                          .action =
                              [label](rt::Clip& button) {
                                  stopAllSounds(button);
                                  button.up(3).gotoAndStop(label);
                              },
                      })
        .frame(2, rest)
        .reach(3, rt::kRootRole);
}

enum class Page { Down, Up };

rt::Behaviour pageArrow(Page direction) {
    return rt::Behaviour{}.frame(1, [direction](rt::Clip& c) {
        c.stop();
        arm(c, "playnowbutton", rt::Pointer::Release, "playNow", [direction](rt::Clip& arrow) {
            rt::Clip& pages = arrow.up(1);
            if (direction == Page::Down)
                pages.play();
            else
                pages.prevFrame();
            arrow.playSound("buttonpress");
        });
    });
}

// Safe K: a tap rattles it, and opens it when all four of its stages have every tiny monkey found.
rt::Behaviour safe(int firstStage) {
    return rt::Behaviour{}
        .reach(2, rt::kRootRole)
        .frame(1, restUntilTapped)
        .frame(2,
               [firstStage](rt::Clip& c) {
                   c.playSound("rattle");
                   rt::Clip& root = c.up(2);
                   bool all = true;
                   for (int s = firstStage; s < firstStage + 4; ++s)
                       all = all && root.isTrue(monkeyField(s));
                   if (all) c.gotoAndPlay("unlock");
               })
        .frame(9, [](rt::Clip& c) { c.gotoAndStop(1); })
        .frame(10, [](rt::Clip& c) { c.playSound("unlock"); })
        .frame(16, rest);
}

rt::Behaviour bats() {
    return rt::Behaviour{}
        .frame(2, [](rt::Clip& c) { c.playSound("bats"); })
        .frame(74, rest);
}

}  // namespace

void registerStageSelect(rt::Registry& r) {
    for (int s = 1; s <= kStages; ++s) r.bind(kStageButtonClasses[static_cast<size_t>(s - 1)], stageButton(s));
    for (size_t k = 0; k < kSafeClasses.size(); ++k) r.bind(kSafeClasses[k], safe(4 * static_cast<int>(k) + 1));
    r.bind("triangle_813", pageArrow(Page::Down));
    r.bind("triangleup_815", pageArrow(Page::Up));
    r.bind("batsflyoff_757", bats());
    // A pager and a safe circle rest on the frame they are sent to.
    r.bind("menupages", restingLook(2));
    for (int s = 1; s <= kStages; ++s) r.bind("safecircle" + padded(s, 2), restingLook(1));
}

}  // namespace game::menus
