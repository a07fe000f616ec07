#pragma once
// What a play shows over time, for the table tests over the walkthroughs and screen scripts: a tapped
// thing that refuses (it runs and comes back by itself to the frame it was tapped on) says so in a
// word on its box on every frame of the run; and once the stage-complete overlay shows, taps over the
// whole screen, away from its button and the stage's HUD, reach nothing of the stage and change nothing
// of it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/look_model.h"
#include "app/runner/runner.h"
#include "platform/clip.h"
#include "platform/runtime.h"

namespace look_plays {

using Fault = std::function<void(const std::string& fault)>;

// The chain of serials from below GameRoot down to `c`, by which it is found again while it lives.
inline std::vector<std::uint64_t> chainOf(const rt::Clip& c) {
    std::vector<std::uint64_t> chain;
    for (const rt::Clip* p = &c; p->parent(); p = p->parent()) chain.insert(chain.begin(), p->serial());
    return chain;
}

inline rt::Clip* found(rt::Runtime& runtime, const std::vector<std::uint64_t>& chain) {
    rt::Clip* at = &runtime.root();
    for (std::uint64_t serial : chain) {
        rt::Clip* next = nullptr;
        for (const auto& child : at->children())
            if (child->serial() == serial) next = child.get();
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// Watches every tap a script makes: the thing tapped (what its tap area stands for), from the frame it
// stood on before the tap, until it comes back there by itself or a few seconds have gone by. A thing
// that came back refused the tap: each frame it ran through must name a state in words.
class RefusalWatch {
public:
    explicit RefusalWatch(const std::string& script) {
        std::istringstream in(script);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::istringstream words(line.substr(0, line.find('#')));
            std::vector<std::string> w;
            for (std::string word; words >> word;) w.push_back(word);
            if (!w.empty()) commands_[number] = std::move(w);
        }
    }

    // After the command on `line`: the tap it made, if any, is watched; the tap that the next command
    // makes is aimed at now, before it changes anything.
    void afterLine(rt::Runtime& runtime, int line, const Fault& fault) {
        if (aimed_ && aimed_->line == line) {
            // A thing that stands still at the next tap was not refusing the last one.
            std::erase_if(watched_, [&](const Watch& w) {
                const rt::Clip* c = found(runtime, w.chain);
                return w.chain == aimed_->chain || (w.ran.empty() && c && !c->playing());
            });
            watched_.push_back(*aimed_);
        }
        aimed_.reset();
        follow(runtime, fault);
        auto next = commands_.upper_bound(line);
        if (next == commands_.end() || !runtime.started()) return;
        const std::vector<std::string>& w = next->second;
        rt::Clip* target = nullptr;
        if ((w[0] == "click" || w[0] == "press" || w[0] == "release") && w.size() == 2)
            target = app::resolvePath(runtime, w[1]);
        else if (w[0] == "tap" && w.size() == 3)
            target = runtime.hitTest(std::stod(w[1]), std::stod(w[2]));
        if (!target || !target->parent()) return;
        const rt::Clip& thing = app::subjectOf(*target);
        aimed_ = Watch{.line = next->first, .chain = chainOf(thing), .from = thing.frame(), .what = thing.describe()};
    }

    void afterTick(rt::Runtime& runtime, const Fault& fault) { follow(runtime, fault); }

private:
    struct Watch {
        int line = 0;
        std::vector<std::uint64_t> chain;
        int from = 0;
        std::string what;
        std::vector<int> ran;  // the frames it ran through, in order, each once
        int looks = 0;
    };
    static constexpr int kLongest = 600;  // looks, about twenty seconds of ticks

    void follow(rt::Runtime& runtime, const Fault& fault) {
        std::erase_if(watched_, [&](Watch& w) {
            const rt::Clip* c = found(runtime, w.chain);
            if (!c || ++w.looks > kLongest) return true;
            if (c->frame() != w.from) {
                if (std::find(w.ran.begin(), w.ran.end(), c->frame()) == w.ran.end()) w.ran.push_back(c->frame());
                return false;
            }
            if (w.ran.empty()) return false;
            std::string silent;  // the frames of the run that name no state in words
            for (int f : w.ran)
                if (const std::string* state = c->classDef().stateAt(f); !state || app::colourNamed(*state))
                    silent += (silent.empty() ? "" : " ") + std::to_string(f);
            if (!silent.empty())
                fault(w.what + " refuses the tap of line " + std::to_string(w.line) + ", running back to frame " +
                      std::to_string(w.from) + ", and says nothing of it on its frames " + silent);
            return true;
        });
    }

    std::map<int, std::vector<std::string>> commands_;  // line number -> words
    std::optional<Watch> aimed_;
    std::vector<Watch> watched_;
};

// Everything of the game but the overlay, as text: each clip's place, frame, play, visibility, pointer
// and members.
inline void fingerprint(const rt::Clip& c, const rt::Clip* overlay, std::string& out) {
    if (&c == overlay) return;
    out += c.symbol() + "/" + c.name() + " " + std::to_string(c.frame()) + (c.playing() ? "p" : "s") +
           (c.visible() ? "v" : "h") + (c.pointerEnabled() ? "e" : "d");
    std::map<std::string, std::string> members;
    for (const auto& [name, value] : c.members()) members[name] = value.text();
    for (const auto& [name, value] : members) out += " " + name + "=" + value;
    out += "\n";
    for (const auto& child : c.children()) fingerprint(*child, overlay, out);
}

// The stage under the overlay: the child of GameRoot that holds a stage inventory.
inline const rt::Clip* stageOf(rt::Runtime& runtime) {
    for (const auto& child : runtime.root().children())
        if (child->find("inventoryg")) return child.get();
    return nullptr;
}

// While the stage-complete overlay shows over a stage: taps every `step` pixels over the screen, but
// where they land on the overlay's button or on a button of GameRoot's own outside the stage (the HUD),
// reach no clip of the stage, and all of them together change nothing outside the overlay.
inline void checkOverlayCovers(rt::Runtime& runtime, const Fault& fault, double step = 16) {
    rt::Clip* overlay = runtime.root().find("celebrations");
    const rt::Clip* stage = stageOf(runtime);
    if (!overlay || overlay->frame() != 2 || !stage) return;
    std::vector<std::pair<double, double>> taps;
    int reached = 0;
    for (double y = step / 2; y < runtime.assets().screenHeight; y += step)
        for (double x = step / 2; x < runtime.assets().screenWidth; x += step) {
            const rt::Clip* hit = runtime.hitTest(x, y);
            if (rt::within(hit, stage)) {
                if (reached++ == 0)
                    fault("over the stage-complete overlay, a tap at " + std::to_string(int(x)) + "," +
                          std::to_string(int(y)) + " reaches " + hit->describe());
                continue;
            }
            bool button = false;
            for (const rt::Clip* p = hit; p && p != overlay; p = p->parent()) button = button || app::isHitArea(*p);
            if (hit && (!rt::within(hit, overlay) || button)) continue;  // the HUD, the overlay's button
            taps.emplace_back(x, y);
        }
    if (taps.empty()) return;
    runtime.pointerMove(taps.front().first, taps.front().second);  // off whatever the last command pointed at
    std::string before;
    fingerprint(runtime.root(), overlay, before);
    const double volume = runtime.services().audio.volume();
    for (const auto& [x, y] : taps) {
        runtime.pointerMove(x, y);
        runtime.pointerDown(x, y);
        runtime.pointerUp(x, y);
    }
    std::string after;
    fingerprint(runtime.root(), overlay, after);
    if (after != before || runtime.services().audio.volume() != volume)
        fault("taps over the stage-complete overlay change what lies beneath it");
}

}  // namespace look_plays
