/*
 * Brings the menu up to date on arrival. It first resets flags, sound and clips, then makes two
 * passes over the stages, reading finished and monkey progress from the stores and mirroring each
 * true result in the root's fields and in a button or circle clip. The store handles must already
 * be set on the root, as openProgress does.
 */
#include <string>
#include <vector>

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
    // Lowered once shown, so later ticks do nothing until the flag is raised again.
    c.set("adplay", false);
}

// The names the menu reads for each stage on every visit, made once.
struct StageNames {
    std::string completionHandle, completionField, monkeyHandle, monkeyField, button, circle;
};

// Stage N's at [N - 1].
const std::vector<StageNames>& stageNames() {
    static const std::vector<StageNames> table = [] {
        std::vector<StageNames> t;
        for (int s = 1; s <= kStages; ++s)
            t.push_back({completionHandle(s), completionField(s), monkeyHandle(s), monkeyField(s), stageButtonPath(s),
                         circlePath(s)});
        return t;
    }();
    return table;
}

void menuArrival(rt::Clip& c) {
    c.onEveryFrame("Adshow", adShow);
    c.at("mastermonkey").setPointerEnabled(false);
    c.set("busy", false);
    c.stop();
    c.runtime().services().audio.stopAll();
    c.at("backg").play();
    c.at("celebrations").gotoAndStop(1);

    const std::vector<StageNames>& stages = stageNames();
    bool allFinished = true;
    for (const StageNames& names : stages) {
        if (!fieldSet(c, names.completionHandle, names.completionField)) {
            // One unfinished stage holds back the completion screen, but the loop goes on so that
            // later finished stages still get their buttons.
            allFinished = false;
            continue;
        }
        c.at(names.button).gotoAndStop(2);
        c.set(names.completionField, true);
    }
    if (allFinished) c.at("completionscreen").gotoAndStop(2);

    for (const StageNames& names : stages) {
        if (!fieldSet(c, names.monkeyHandle, names.monkeyField)) continue;
        c.at(names.circle).gotoAndStop(2);
        c.set(names.monkeyField, true);
    }

    // Returning to the menu adds no second handler, because the runtime skips a name this owner
    // has already registered.
    c.runtime().onStageRelease("mouseReleased", [](rt::Clip& root) { root.set("pressed", false); }, c);
}

}  // namespace

void addMenuArrival(rt::Behaviour& b) { b.at("menu", menuArrival); }

}  // namespace game
