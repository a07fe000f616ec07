#pragma once
// What lies on top and what colours say, read from a drawn screen for the look tables: a tap lands on
// the box the player sees on top; no box's fill contradicts a colour its name holds; and, followed from
// line to line of a script, a clip that has taken an item shows it in its state.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/look_model.h"
#include "app/desktop/placeholder_look.h"
#include "app/runner/runner.h"
#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/clip.h"
#include "platform/runtime.h"

namespace look_ontop {

using Report = std::function<void(const std::string& fault)>;

inline bool ignoresPointer(const rt::Clip& c) {
    for (const rt::Clip* p = &c; p; p = p->parent())
        if (!p->pointerEnabled()) return true;
    return false;
}

// A clip the look draws as what lies beneath it (a keypad's right-key overlay, exactly over its key and
// looking like it): a tap on what shows there is a tap on it.
inline bool seenThrough(const rt::Clip& c) {
    for (const rt::Clip* p = &c; p; p = p->parent())
        if (p->classDef().seeThrough) return true;
    return false;
}

inline std::string named(const app::DrawnBox& b) {
    return (b.look.caption.empty() ? b.clip->symbol() : "\"" + b.look.caption + "\"") + " (" + b.clip->describe() + ")";
}

// A tap at the middle of every box reaches the box drawn on top there, whether or not it acts on it, or
// nothing; never a box beneath. A clip whose pointer is off (the big monkey) lets taps through, as the
// game has it, and one seen through takes the taps of what it shows. The tap is at the middle of a
// whole pixel, as a pointer lands.
inline void tapsLandOnTop(const std::vector<app::DrawnBox>& boxes, rt::Runtime& runtime, const Report& report) {
    const double w = runtime.assets().screenWidth, h = runtime.assets().screenHeight;
    for (const app::DrawnBox& b : boxes) {
        const double x = std::floor(b.rect.x + b.rect.w / 2) + 0.5, y = std::floor(b.rect.y + b.rect.h / 2) + 0.5;
        if (b.rect.empty() || x < 0 || y < 0 || x >= w || y >= h) continue;
        const app::DrawnBox* top = nullptr;
        for (const app::DrawnBox& above : boxes)
            if (above.rect.contains(x, y)) top = &above;
        if (!top || ignoresPointer(*top->clip)) continue;
        const rt::Clip* target = runtime.hitTest(x, y);
        if (target && !rt::within(target, top->clip) && !seenThrough(*target))
            report("a tap on " + named(*top) + " reaches " + target->describe() + " beneath it");
    }
}

// A box whose name holds a colour word is filled in that colour.
inline void coloursAgreeWithNames(const std::vector<app::DrawnBox>& boxes, const Report& report) {
    for (const app::DrawnBox& b : boxes)
        for (const std::string& word : app::colourWordsOf(b.look.caption))
            if (!(*app::colourNamed(word) == b.fill)) report(named(b) + " is filled in another colour than " + word);
}

// The fill of a box of `cls` that stands for itself, on `frame`.
inline app::Rgb fillOn(const rt::ClassDef& cls, int frame) {
    const app::StateLook s = app::stateLook(cls, frame);
    return s.fill ? *s.fill : app::colourOf(cls);
}

inline const rt::Placement* placedIn(const rt::ClassDef* cls, const std::string& name) {
    if (!cls) return nullptr;
    for (const rt::Placement& p : cls->children)
        if (p.name == name) return &p;
    return nullptr;
}

inline const std::string& wordsOf(const rt::Placement& p, const rt::ClassDef& cls) {
    return p.caption.empty() ? cls.caption : p.caption;
}

// A pickup lying in its room looks as its icon looks in the inventory: the pickups are the clips placed
// below the stage's container whose bindings declare the icon they show.
inline void pickupsLookLikeTheirIcons(const rt::AssetLibrary& assets, const rt::Registry& registry,
                                      const std::string& container, const Report& report) {
    auto classOf = [&](const rt::Placement* p) { return p ? assets.find(p->className) : nullptr; };
    const rt::ClassDef* objects = classOf(placedIn(classOf(placedIn(assets.find(container), "inventoryg")), "objects"));
    std::set<std::string> seen;
    std::vector<std::string> todo{container};
    while (!todo.empty()) {
        const rt::ClassDef* holder = assets.find(todo.back());
        todo.pop_back();
        if (!holder || !seen.insert(holder->symbol).second) continue;
        for (const rt::Placement& p : holder->children) {
            todo.push_back(p.className);
            const rt::ClassDef* cls = assets.find(p.className);
            const rt::Behaviour* b = registry.find(p.className);
            if (!cls || !b) continue;
            for (const rt::ItemShown& item : b->items) {
                const rt::Placement* at = placedIn(objects, item.icon);
                const rt::ClassDef* icon = classOf(at);
                if (!icon)
                    report(p.className + " shows the icon " + item.icon + ", which the inventory lacks");
                else if (!(fillOn(*cls, 1) == fillOn(*icon, 2)))
                    report("the pickup \"" + wordsOf(p, *cls) + "\" (" + p.className + ") and its icon \"" +
                           wordsOf(*at, *icon) + "\" (" + icon->symbol + ") differ in colour");
            }
        }
    }
}

// Follows, line by line through a script, the clips that take an item: a clip whose tap made an item's
// icon leave the inventory shows, once it has come to rest where the player sees it, a state other than
// the one it showed before the tap; unless it gave an item back for it (the barrel that fills a mug and
// stands ready for the next) or set going the clip that carries it (the truck the pig rides in), which
// then show what it did.
class TakeWatch {
public:
    // What the line taps (`click PATH`, `press`, `release`, `tap X Y`), before the screen after it is read.
    void sawLine(rt::Runtime& runtime, const std::string& line) {
        follow_ = true;
        std::istringstream in(line);
        std::string cmd, a, b;
        in >> cmd >> a >> b;
        const rt::Clip* c = nullptr;
        if (cmd == "click" || cmd == "press" || cmd == "release") {
            // A hit area the tap took away (a pickup's) is found by its holder.
            for (std::string path = a; !c && !path.empty(); path = path.substr(0, std::min(path.rfind('.'), path.size())))
                if (!(c = app::resolvePath(runtime, path)) && path.find('.') == std::string::npos) break;
        } else if (cmd == "tap") {
            c = runtime.hitTest(std::atof(a.c_str()), std::atof(b.c_str()));
        }
        if (!c) return;
        const rt::Clip& subject = app::subjectOf(*c);
        auto before = states_.find(subject.serial());
        tapped_ = {subject.serial(), before == states_.end() ? std::string() : before->second, inInventory(subject),
                   false, subject.parent() ? subject.parent()->frame() : 0};
    }

    void afterLine(rt::Runtime& runtime, const std::vector<app::DrawnBox>& boxes, const Report& report) {
        if (!follow_) return;
        live_.clear();
        if (runtime.started()) index(runtime.root());
        std::map<std::uint64_t, std::string> states = statesOf(boxes);

        // The icons that left the inventory and those that came in since the last line; one still
        // playing into view (a full mug, a tick after the barrel is done) keeps the takers waiting.
        std::map<std::uint64_t, int> frames;
        bool taken = false, given = false, iconMoving = false;
        for (const auto& [serial, c] : live_) {
            if (!isIcon(*c)) continue;
            frames[serial] = c->frame();
            iconMoving = iconMoving || c->playing();
            auto was = iconFrames_.find(serial);
            if (was == iconFrames_.end()) continue;
            taken = taken || (was->second > 1 && c->frame() == 1);
            given = given || (was->second == 1 && c->frame() > 1);
        }
        iconFrames_ = std::move(frames);
        if (tapped_.serial && !tapped_.inInventory) {
            if (taken) taken_.push_back(tapped_);
            if (given)
                for (Tapped& t : taken_) t.gave = t.gave || t.serial == tapped_.serial;
        }

        std::vector<Tapped> waiting;
        for (const Tapped& t : taken_) {
            auto c = live_.find(t.serial);
            if (c == live_.end()) continue;  // gone: nothing of it is left to show
            auto now = states.find(t.serial);
            if (now == states.end() || moving(*c->second) || iconMoving) {
                waiting.push_back(t);
                continue;
            }
            if (!drawsItself(boxes, *c->second)) continue;  // what is left of it (an open cover's way in) shows it
            const bool carried = c->second->parent() && c->second->parent()->frame() != t.holderFrame;
            if (!t.gave && !carried && (now->second.empty() || now->second == t.state))
                report(what(*c->second) + " has taken an item and shows no state that says so" +
                       (t.state.empty() ? "" : " (still " + t.state + ")"));
        }
        taken_ = std::move(waiting);
        states_ = std::move(states);
    }

private:
    struct Tapped {
        std::uint64_t serial = 0;
        std::string state;  // what its boxes showed before the tap
        bool inInventory = false;
        bool gave = false;    // it brought an item into the inventory after the take
        int holderFrame = 0;  // where the clip holding it stood at the tap
    };

    static std::string what(const rt::Clip& c) {
        const std::string& caption = c.classDef().caption;
        return (caption.empty() ? c.symbol() : "\"" + caption + "\"") + " (" + c.describe() + ")";
    }
    static bool inInventory(const rt::Clip& c) {
        for (const rt::Clip* p = &c; p; p = p->parent())
            if (p->name() == "inventoryg") return true;
        return false;
    }
    // An item icon of the stage's inventory; the tiny-monkey counter counts finds, not items.
    static bool isIcon(const rt::Clip& c) {
        const rt::Clip* objects = c.parent();
        return objects && objects->name() == "objects" && objects->parent() && objects->parent()->name() == "inventoryg" &&
               c.name() != "objectminimonkey" && c.totalFrames() > 1;
    }
    // It, or a clip that carries it, runs through its frames (a one-frame clip that plays stays put).
    static bool moving(const rt::Clip& c) {
        for (const rt::Clip* p = &c; p; p = p->parent())
            if (p->playing() && p->totalFrames() > 1) return true;
        return false;
    }
    static bool drawsItself(const std::vector<app::DrawnBox>& boxes, const rt::Clip& c) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const app::DrawnBox& b) { return &app::subjectOf(*b.clip) == &c; });
    }
    void index(const rt::Clip& c) {
        live_[c.serial()] = &c;
        for (const auto& child : c.children()) index(*child);
    }
    // What the boxes on screen say of the state of each clip, by its serial: the boxes that stand for it
    // or for a part of it (the fireman's tools).
    static std::map<std::uint64_t, std::string> statesOf(const std::vector<app::DrawnBox>& boxes) {
        std::map<std::uint64_t, std::string> out;
        for (const app::DrawnBox& b : boxes) {
            std::string shown = b.look.state.word.empty() ? "" : "\"" + b.look.state.word + "\"";
            if (const auto& f = b.look.state.fill)
                shown += "filled " + std::to_string(f->r) + "," + std::to_string(f->g) + "," + std::to_string(f->b);
            for (const rt::Clip* c = &app::subjectOf(*b.clip); c; c = c->parent()) {
                std::string& s = out[c->serial()];
                if (!shown.empty() && s.find(shown) == std::string::npos) s += (s.empty() ? "" : " and ") + shown;
            }
        }
        return out;
    }

    std::unordered_map<std::uint64_t, const rt::Clip*> live_;
    std::map<std::uint64_t, int> iconFrames_;
    std::map<std::uint64_t, std::string> states_;
    Tapped tapped_;
    std::vector<Tapped> taken_;
    bool follow_ = false;
};

}  // namespace look_ontop
