/*
 * Builds a piece that a click plays from one stopped frame to the next, with its flags written by
 * the frames it enters. The helpers at the top make the mark lists, and `cyclingPiece` binds each
 * mark to its frame. Steps are added in the order they must run.
 */
#include "stages/common/cycling_piece.h"

#include "kit/arm.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

// Wanted frame 3 gives true on 3 and false on 4. The clearing needs a frame after the wanted one;
// where there is none, `wantedLast` fits.
std::vector<FlagMark> wantedFrame(int wanted, const std::string& flag) {
    return {{wanted, flag, true}, {wanted + 1, flag, false}};
}

std::vector<FlagMark> oneHot(const std::vector<std::string>& flags, int blank) {
    std::vector<FlagMark> marks;
    for (const std::string& flag : flags) marks.push_back({blank, flag, false});
    // For flags a and b with `blank` = 1, frame 2 sets a true and b false, and frame 3 the
    // reverse. Writing every flag on each frame keeps the result independent of the frame before.
    for (size_t k = 0; k < flags.size(); ++k)
        for (size_t other = 0; other < flags.size(); ++other)
            marks.push_back({blank + 1 + static_cast<int>(k), flags[other], other == k});
    return marks;
}

std::vector<FlagMark> wantedLast(int last, const std::string& flag) { return {{1, flag, false}, {last, flag, true}}; }

std::vector<FlagMark> onOff(const std::string& flag) { return {{1, flag, false}, {2, flag, true}}; }

CyclingPiece codeDial(int positions, int wanted, const std::string& flag) {
    return {.positions = positions, .marks = wantedFrame(wanted, flag), .sound = "screwwav"};
}

rt::Behaviour cyclingPiece(const StageConventions& s, const CyclingPiece& params) {
    const Shared<CyclingPiece> p = share(params);
    const FlagsOn on = p->on.value_or(s.flags);
    const Guard guard = p->guard.value_or(s.guard);
    rt::Behaviour b;
    reachesContainer(b, p->toContainer);
    for (int f = 1; f <= p->positions; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    for (int f : p->stops) b.frame(f, [](rt::Clip& c) { c.stop(); });
    for (const auto& m : p->marks) {
        b.frame(m.frame, [m, on, to = p->toContainer](rt::Clip& c) { StageReach{c, to, on}.set(m.flag, m.value); });
        b.declares(rt::MemberMark{.frame = m.frame, .steps = stepsToFlags(on, p->toContainer), .member = m.flag,
                                  .value = m.value});
    }
    if (!p->sound.empty())
        for (int f : p->soundFrames) b.frame(f, [sound = p->sound](rt::Clip& c) { c.playSound(sound); });
    if (p->clickable)
        b.frame(1, [p, guard](rt::Clip& c) {
            arm(c, "playnowbutton", p->input, "playNow", [p, guard](rt::Clip& self) {
                // A click the guard holds back neither moves the piece nor makes a sound.
                if (!guardLets(guard, self, p->toContainer)) return;
                self.play();
                if (!p->press.empty()) self.at(p->press).play();
                if (p->soundOnClick && !p->sound.empty()) self.playSound(p->sound);
            });
        });
    // Bound last, so the marks of the wrap frame are written before the clip leaves it.
    if (p->wrap > 0) b.frame(p->wrap, [to = p->wrapTo](rt::Clip& c) { c.gotoAndStop(to); });
    return b;
}

}  // namespace game
