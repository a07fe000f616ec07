/*
 * Builds two kinds of piece that leave frame 1 empty and are stepped round their positions from
 * frame 2 on. Playing from a resting position enters the next frame, whose script stops the clip
 * again, so one turn moves it one position. The lock flag is written by the frames themselves, so
 * it follows the position however the clip got there.
 */
#include "stages/common/fitted_piece.h"

#include <stdexcept>

#include "kit/arm.h"
#include "stages/common/settings.h"
#include "stages/common/stage_reach.h"

namespace game {

rt::Behaviour fittedPiece(const StageConventions& s, const FittedPiece& params) {
    const Shared<FittedPiece> p = share(params);
    const FlagsOn flags = s.flags;
    rt::Behaviour b;
    reachesContainer(b, p->toContainer);
    b.frame(1, [](rt::Clip& c) { c.stop(); });
    b.frame(2, [p](rt::Clip& c) {
        c.stop();
        if (p->hitArea.empty()) return;
        arm(c, p->hitArea, p->event, handlerFor(p->hitArea), [p](rt::Clip& self) {
            self.play();
            if (p->soundOnClick && !p->sound.empty()) self.playSound(p->sound);
        });
    });
    for (int f : p->soundFrames) b.frame(f, [sound = p->sound](rt::Clip& c) { c.playSound(sound); });
    for (int f = 3; f <= p->last; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    b.frame(p->last + 1, [](rt::Clip&) {});
    b.frame(p->right, [p, flags](rt::Clip& c) { StageReach{c, p->toContainer, flags}.set(p->flag, true); });
    // With the defaults, right and last are both 2, so this is also the frame that goes back:
    // frame 3 clears the flag and returns to frame 2, which sets it again.
    b.frame(p->right + 1, [p, flags](rt::Clip& c) { StageReach{c, p->toContainer, flags}.set(p->flag, false); });
    b.frame(p->last + 1, [](rt::Clip& c) { c.gotoAndStop(2); });
    const int steps = stepsToFlags(flags, p->toContainer);
    b.declares(rt::MemberMark{.frame = p->right, .steps = steps, .member = p->flag, .value = true});
    b.declares(rt::MemberMark{.frame = p->right + 1, .steps = steps, .member = p->flag, .value = false});
    return b;
}

rt::Behaviour socketDial(const StageConventions& s, const SocketDial& p) {
    // Played on from its last symbol, it would wrap into the empty socket.
    if (p.turns.wrap == 0) throw std::logic_error("a socket dial names its frame that turns it back to frame 2");
    CyclingPiece turns = p.turns;
    // Overrides any wrapTo the caller gave, so a full turn cannot end on the empty socket.
    turns.wrapTo = 2;
    rt::Behaviour b = cyclingPiece(s, turns);
    // The fit takes its depth from `turns`, so one toContainer serves both.
    b.frame(1, handlerItemStep(s.flags, p.fit, turns.toContainer));
    return b;
}

}  // namespace game
