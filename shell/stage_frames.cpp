#include <array>
#include <initializer_list>

#include "platform/clip.h"
#include "shell/gameroot.h"
#include "shell/numbering.h"
#include "shell/tracks.h"

namespace game {

namespace {

// Stages 1 to 4 keep their flags on GameRoot; their stage frames clear these, in this order.
const std::array<std::initializer_list<const char*>, 4> kStageFlags{{
    {"color01done", "color02done", "color03done", "color04done", "color05done", "color06done", "antennaup",
     "floorkeyup", "handleup", "leverup"},
    {"torchup", "pendulumup", "draculagarlicup", "keyup", "square01", "square02", "square03"},
    {"boneup", "machetteup", "plantsup", "bonesdone"},
    {"bigboneup", "cocoplaced", "tabup", "coconutup", "circle01", "circle02", "circle03", "circle04", "circle05",
     "circle06", "circle07", "circle08"},
}};

}  // namespace

void addStageFrames(rt::Behaviour& b) {
    for (int n = 1; n <= kStages; ++n) {
        b.at(stageLabel(n), [n](rt::Clip& c) {
            c.set("gameplayed", true);
            playTrack(c, stageTrack(n), kStageTrackLoops);
            c.stop();
            if (n > 4) return;
            c.set("busy", false);
            for (const char* flag : kStageFlags[static_cast<size_t>(n - 1)]) c.set(flag, false);
        });
    }
}

}  // namespace game
