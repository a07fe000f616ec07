/*
 * Builds the frame scripts of child clips that hand control back to a clip above them when they
 * reach their end frame.
 */
#include "stages/common/reaction_clip.h"

#include "platform/clip.h"

namespace game {

rt::Behaviour reactionClip(int endFrame) {
    return rt::Behaviour{}.frame(endFrame, [](rt::Clip& c) { c.up(1).play(); });
}

rt::Behaviour refusalClip(const RefusalClip& p) {
    rt::Behaviour b;
    // The end frame's sound is left to the closing script: with sounds on 3 and 9 and endFrame 9,
    // this loop scripts frame 3 alone.
    for (const auto& [f, sound] : p.sounds)
        if (f != p.endFrame) b.frame(f, [sound](rt::Clip& c) { c.playSound(sound); });
    std::string last;
    if (auto it = p.sounds.find(p.endFrame); it != p.sounds.end()) last = it->second;
    b.frame(p.endFrame, [last, up = p.toCharacter, label = p.label](rt::Clip& c) {
        if (!last.empty()) c.playSound(last);
        if (label.empty())
            c.up(up).gotoAndStop(1);
        else
            c.up(up).gotoAndStop(label);
    });
    return b;
}

}  // namespace game
