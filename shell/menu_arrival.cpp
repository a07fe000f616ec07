#include "platform/clip.h"
#include "platform/runtime.h"
#include "shell/gameroot.h"
#include "shell/numbering.h"
#include "shell/progress.h"

namespace game {

namespace {

// Runs at the start of every tick once registered: one interstitial per request of the menu's trigger.
void adShow(rt::Clip& c) {
    if (!c.isTrue("adplay")) return;
    c.runtime().services().ads.showInterstitial();
    c.set("adplay", false);
}

void menuArrival(rt::Clip& c) {
    c.onEveryFrame("Adshow", adShow);
    c.at("mastermonkey").setPointerEnabled(false);
    c.set("busy", false);
    c.stop();
    c.runtime().services().audio.stopAll();
    c.at("backg").play();
    c.at("celebrations").gotoAndStop(1);

    bool allFinished = true;
    for (int n = 1; n <= kStages; ++n) {
        if (!fieldSet(c, completionHandle(n), completionField(n))) {
            allFinished = false;
            continue;
        }
        c.at(stageButtonPath(n)).gotoAndStop(2);
        c.set(completionField(n), true);
    }
    if (allFinished) c.at("completionscreen").gotoAndStop(2);

    for (int n = 1; n <= kStages; ++n) {
        if (!fieldSet(c, monkeyHandle(n), monkeyField(n))) continue;
        c.at(circlePath(n)).gotoAndStop(2);
        c.set(monkeyField(n), true);
    }

    c.runtime().onStageRelease("mouseReleased", [](rt::Clip& root) { root.set("pressed", false); }, c);
}

}  // namespace

void addMenuArrival(rt::Behaviour& b) { b.at("menu", menuArrival); }

}  // namespace game
