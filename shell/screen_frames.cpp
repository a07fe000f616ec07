#include "shell/kinds.h"
#include "platform/clip.h"
#include "platform/runtime.h"
#include "shell/gameroot.h"
#include "shell/numbering.h"
#include "shell/progress.h"
#include "shell/tracks.h"

namespace game {

namespace {

void startUp(rt::Clip& c) {
    auto& ads = c.runtime().services().ads;
    ads.optIn({"admob"});
    c.set("isReady", ads.interstitialReady());
    c.set("adplay", false);
    c.set("gameplayed", false);
    createTracks(c);
    c.runtime().setContextMenu(false);
    c.runtime().setPointerShown(true);
    openProgress(c);
    // No stop: GameRoot plays on into the title.
}

void title(rt::Clip& c) {
    c.stop();
    c.runtime().services().audio.stopAll();
    playTrack(c, "myMylost", 1);
}

// A new hat clip on the big monkey, which decides its hat from the hat flags as it is created.
void rehat(rt::Clip& c) {
    rt::Clip& layer = c.at("mastermonkey.hatlayer");
    layer.gotoAndStop(2);
    layer.gotoAndStop(1);
}

void splashReset(rt::Clip& c) {
    c.stop();
    c.set("busy", false);
    c.set("objectup", false);
    c.at("mastermonkey.sadmonkey").gotoAndStop(1);
    c.at("mastermonkey").setPointerEnabled(false);
    rt::Clip& inventory = c.at("inventory");
    inventory.setVisible(false);
    inventory.setPointerEnabled(false);
    for (const Kind& k : kKinds) c.set(k.flag, false);
    for (int k = 1; k <= 16; ++k) c.set(hatFlag(k), false);
    // The big monkey stays on screen from the menu through the reset to here: it decides its kind and
    // its hat again, so it shows the cleared choice as the monkey choice will, not the one before.
    c.at("mastermonkey").gotoAndStop(1);
    rehat(c);
}

}  // namespace

void addScreenFrames(rt::Behaviour& b) {
    b.frame(1, startUp);
    b.frame(2, title);
    b.at("splash", splashReset);
    b.at("monkeychoice", [](rt::Clip& c) {
        c.stop();
        c.set("busy", false);
    });
    // The hat choice replays 35 to 36 after every hat button. The hat clip picks its hat only when it
    // is created, so the big monkey's hat layer takes it off on 35 and puts a new one on at 36.
    b.at("hatchoice", [](rt::Clip& c) {
        c.play();
        c.at("mastermonkey.hatlayer").gotoAndStop(2);
    });
    b.frame(36, [](rt::Clip& c) {
        c.stop();
        c.set("busy", false);
        c.at("mastermonkey.hatlayer").gotoAndStop(1);
    });
}

}  // namespace game
