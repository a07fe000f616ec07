#pragma once
// Reading what the look shows, for the table tests over the game's screens: the window's look drawn off
// screen at the logical size, with the real font, and the faults a player would meet on a screen:
// something to tap that says nothing, cannot be reached or cannot be read in full (inside its box, or
// beside it while the pointer rests on it), a state of a clip on screen that no box shows, two states
// of one clip that look alike, and what look_ontop.h reads: a tap that lands beneath the box on top, a
// fill against a colour in a name, a taken item that shows nowhere.
#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/desktop/look_model.h"
#include "app/desktop/placeholder_look.h"
#include "keypad_look.h"
#include "look_ontop.h"
#include "look_probe.h"
#include "look_words.h"
#include "on_screen.h"
#include "platform/clip.h"
#include "platform/runtime.h"

namespace look_reader {

class Reader {
public:
    explicit Reader(int width = 960, int height = 640)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr),
          look_(renderer_ ? std::make_unique<app::PlaceholderLook>(renderer_) : nullptr) {}
    ~Reader() {
        look_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool ready() const { return look_ != nullptr; }
    // Draws the screen; what it drew stays valid until the next draw or a change of the runtime.
    const std::vector<app::DrawnBox>& draw(rt::Runtime& runtime, const app::LookOptions& options = {}) {
        look_->draw(runtime, options);
        return look_->boxes();
    }
    const app::PlaceholderLook& look() const { return *look_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<app::PlaceholderLook> look_;
};

// The faults found, each once, with where it was first seen.
struct Findings {
    std::map<std::string, std::string> faults;  // fault -> where
    int tappable = 0;                           // boxes a player could tap, over every screen read
    look_ontop::TakeWatch takes;                // what took an item, where a script's lines are read
    void add(const std::string& fault, const std::string& where) { faults.emplace(fault, where); }
    std::vector<std::string> list() const {
        std::vector<std::string> out;
        for (const auto& [fault, where] : faults) out.push_back(where + ": " + fault);
        return out;
    }
};

using testing_game::onScreen;
using testing_game::pointerReaches;

// Whether anything `c` draws, itself or below it, lies on the screen; nothing if it draws nothing at all.
inline std::optional<bool> drawnOnScreen(const rt::Clip& c, const rt::Transform& parent, const rt::Runtime& runtime) {
    if (!c.visible()) return std::nullopt;
    const rt::Transform t = c.parent() ? parent.then(c.localTransform()) : c.screenTransform();
    std::optional<bool> seen;
    if (const auto& shape = c.shape()) seen = onScreen(t.apply(*shape), runtime);
    for (const auto& child : c.children())
        if (const auto s = drawnOnScreen(*child, t, runtime)) seen = seen.value_or(false) || *s;
    return seen;
}

// Whether a player sees `c` on the screen: where it draws something, by what it draws (a cart that rolls
// on through rooms side by side is seen only in the room it stands in); else by its nominal box.
inline bool onScreen(const rt::Clip& c, const rt::Runtime& runtime) {
    const rt::Transform parent = c.parent() ? c.parent()->screenTransform() : rt::Transform{};
    if (const auto drawn = drawnOnScreen(c, parent, runtime)) return *drawn;
    return onScreen(c.screenTransform().apply(rt::Rect{0, 0, c.classDef().width, c.classDef().height}), runtime);
}

// Whether `c`, or a clip holding it below `scope`, is playing through its frames.
inline bool moving(const rt::Clip& c, const rt::Clip* scope) {
    for (const rt::Clip* p = &c; p && p != scope; p = p->parent())
        if (p->playing()) return true;
    return false;
}

// Whether a box drawn after box `i` covers the point (x, y): of those below `scope`, if given; the parts
// of its clip that stand for it (its hit area) aside; tap areas only if `tapAreasCover`; boxes that are
// moving on (a door running open) only if `movingCovers`.
inline bool coveredAt(const std::vector<app::DrawnBox>& boxes, size_t i, double x, double y, const rt::Clip* scope,
                      bool tapAreasCover, bool movingCovers = true) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
        const rt::Clip& c = *boxes[j].clip;
        if (!boxes[j].rect.contains(x, y) || (scope && !rt::within(&c, scope))) continue;
        if (rt::within(&c, boxes[i].clip) && &app::subjectOf(c) == boxes[i].clip) continue;
        if (!tapAreasCover && app::isHitArea(c)) continue;
        if (!movingCovers && moving(c, scope)) continue;
        return true;
    }
    return false;
}

// A point of box `i` on the screen that no box drawn after it covers (coveredAt): where the player sees it
// and a pointer resting there reaches it.
inline std::optional<std::pair<double, double>> visiblePoint(const std::vector<app::DrawnBox>& boxes, size_t i,
                                                             const rt::Runtime& runtime,
                                                             const rt::Clip* scope = nullptr,
                                                             bool tapAreasCover = true, bool movingCovers = true) {
    const rt::Rect& r = boxes[i].rect;
    std::vector<std::pair<double, double>> tries;
    auto [fx, fy] = look_probe::fillPoint(boxes[i]);
    tries.emplace_back(fx + 0.5, fy + 0.5);
    for (int gy = 1; gy <= 7; ++gy)
        for (int gx = 1; gx <= 7; ++gx) tries.emplace_back(r.x + r.w * gx / 8, r.y + r.h * gy / 8);
    for (const auto& [x, y] : tries) {
        if (x < 0 || y < 0 || x >= runtime.assets().screenWidth || y >= runtime.assets().screenHeight) continue;
        if (!coveredAt(boxes, i, x, y, scope, tapAreasCover, movingCovers)) return std::make_pair(x, y);
    }
    return std::nullopt;
}

// The screen of `runtime` as a player meets it; faults go to `out` with `where`.
inline void checkScreen(Reader& reader, rt::Runtime& runtime, const std::string& where, Findings& out) {
    const std::vector<app::DrawnBox> boxes = reader.draw(runtime);
    const look_ontop::Report report = [&](const std::string& fault) { out.add(fault, where); };
    look_ontop::tapsLandOnTop(boxes, runtime, report);
    look_ontop::coloursAgreeWithNames(boxes, report);
    out.takes.afterLine(runtime, boxes, report);
    look_words::checkWords(boxes, runtime, report);
    std::vector<const rt::Clip*> stated;  // clips whose state some box shows where it can be seen
    for (size_t i = 0; i < boxes.size(); ++i) {
        const app::DrawnBox& b = boxes[i];
        if (!onScreen(b.rect, runtime)) continue;
        const std::string what = (b.look.caption.empty() ? b.clip->symbol() : "\"" + b.look.caption + "\"") + " (" +
                                 b.clip->describe() + ")";
        const bool tappable = app::isHitArea(*b.clip) && pointerReaches(*b.clip);
        const bool stating = !b.look.state.word.empty() || b.look.state.fill;
        // Covered by boxes of the same clip, it cannot be seen whatever lies over the screen; covered by
        // others (an overlay, a close-up view) it waits beneath them. A find hidden under something the
        // player moves (a tiny monkey under a rock) is covered by a tap area, and found by tapping that.
        const rt::Clip* scope = b.clip->parent() ? b.clip->parent() : b.clip;
        // Under a box that is moving on (a door running open or shut), it waits for the run to end.
        const auto seen = visiblePoint(boxes, i, runtime, scope, stating);
        if (!seen) {
            if ((tappable || stating) && !visiblePoint(boxes, i, runtime, scope, stating, false))
                out.add(what + " lies under other boxes of " + scope->describe(), where);
            continue;
        }
        // The state shows where it is drawn: the badge with its word, or the fill.
        if (stating) {
            const auto [x, y] = b.badgeAt ? std::make_pair(b.badgeAt->x + b.badgeAt->w / 2, b.badgeAt->y + b.badgeAt->h / 2)
                                          : *seen;
            if (coveredAt(boxes, i, x, y, scope, true)) {
                out.add("the state of " + what + " lies under other boxes of " + scope->describe(), where);
            } else {
                stated.push_back(b.clip);
                stated.push_back(&app::subjectOf(*b.clip));
            }
        }
        const auto point = visiblePoint(boxes, i, runtime);
        if (!point) continue;
        if (tappable) {
            ++out.tappable;
            if (b.look.caption.empty()) out.add(what + " can be tapped but says nothing", where);
        }
        // What does not fit its box shows in full beside it while the pointer rests on it.
        if ((tappable || !b.look.badge().empty()) && !b.text.complete()) {
            reader.draw(runtime, {.pointer = {.inside = true, .x = point->first, .y = point->second, .reveal = true}});
            if (!reader.look().revealed()) out.add(what + " does not show in full, in its box or beside it", where);
        }
    }
    // Every state of a clip on screen shows on a box: its own, or a tap area that stands for it; and no
    // two states of its class look alike.
    auto walk = [&](auto& self, const rt::Clip& c) -> void {
        if (!c.visible()) return;
        for (const std::string& pair : app::statesLookingAlike(c.classDef()))
            out.add("the states " + pair + " of " + c.symbol() + " look alike", where);
        if (c.classDef().stateAt(c.frame()) && c.parent()) {
            if (onScreen(c, runtime) && std::find(stated.begin(), stated.end(), &c) == stated.end())
                out.add("the state \"" + *c.classDef().stateAt(c.frame()) + "\" of " + c.describe() +
                            " shows on no box",
                        where);
        }
        for (const auto& child : c.children()) self(self, *child);
    };
    if (runtime.started()) walk(walk, runtime.root());
    keypad_look::checkKeypads(boxes, runtime, where, out);
}

}  // namespace look_reader
