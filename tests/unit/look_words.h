#pragma once
// What a player reads on a drawn screen, for the table tests: every caption and state line in whole
// words (all of them, or the first ones ending in "…"), "…" on a box that cannot say everything, no
// box's words under a box drawn above them but what the player opened over them, every box that is
// drawn saying what it is, and no two ways out of a room saying the same.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/caption_layout.h"
#include "app/desktop/look_model.h"
#include "app/desktop/placeholder_look.h"
#include "on_screen.h"
#include "platform/behaviour.h"
#include "platform/clip.h"
#include "platform/runtime.h"

namespace look_words {

using Fault = std::function<void(const std::string& fault)>;

inline std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Whether `lines` show `text` in whole words: all of them (with a "…" after them for words of the box
// that did not fit), or its first words with "…" after the last (or a lone "…"), or nothing at all.
inline bool inWholeWords(const std::vector<std::string>& lines, const std::string& text) {
    std::vector<std::string> shown;
    for (const auto& line : lines)
        for (auto& w : wordsOf(line)) shown.push_back(std::move(w));
    const std::vector<std::string> words = wordsOf(text);
    if (!shown.empty() && shown.back() == app::kMore && shown.size() == words.size() + 1) shown.pop_back();
    if (shown.empty() || shown == words) return true;
    std::string& last = shown.back();
    const std::string more(app::kMore);
    if (!last.ends_with(more)) return false;
    last.erase(last.size() - more.size());
    if (last.empty()) shown.pop_back();
    return shown.size() < words.size() && std::equal(shown.begin(), shown.end(), words.begin());
}

inline bool cutShort(const app::TextBlock& b) { return !b.lines.empty() && b.lines.back().ends_with(app::kMore); }

using testing_game::onScreen;

inline bool tappable(const rt::Clip& c) { return app::isHitArea(c) && testing_game::pointerReaches(c); }

// What the player has opened over the screen that `c` lies in: the leave-stage question, the stage-
// complete overlay, an open inventory, or a close-up view (a panel on a scene container with a close
// control of its own, on some frame of it); null where `c` lies in none of them.
inline const rt::Clip* openedLayer(const rt::Clip& c) {
    for (const rt::Clip* p = &c; p->parent(); p = p->parent()) {
        const rt::Clip* holder = p->parent();
        if (!holder->parent() && (p->name() == "quitscreen" || p->name() == "celebrations")) return p;
        if (p->name() == "inventoryg" && p->frame() >= 2) return p;
        if (holder->parent() && !holder->parent()->parent())
            for (const rt::Placement& child : p->classDef().children)
                if (const rt::ClassDef* cls = p->runtime().assets().find(child.className); cls && cls->caption == "close")
                    return p;
    }
    return nullptr;
}

inline std::string described(const app::DrawnBox& b) {
    return (b.look.caption.empty() ? b.clip->symbol() : "\"" + b.look.caption + "\"") + " (" + b.clip->describe() + ")";
}

inline std::string shown(const rt::Rect& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
           std::to_string(int(r.h));
}

inline std::string shown(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : " / ") + l;
    return "\"" + s + "\"";
}

// What of a box's words may show around a tap area that lies over them: no more than a sliver.
inline constexpr double kRim = 4;

inline bool contains(const rt::Rect& outer, const rt::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The box drawn after box `i` that covers some of its words, where no tap area of the same thing says
// them again on top; what the player opened over it and what hides it whole (a find under a rock) aside.
// Null where none does.
inline const app::DrawnBox* coveringWords(const std::vector<app::DrawnBox>& boxes, size_t i) {
    const app::DrawnBox& b = boxes[i];
    for (size_t j = i + 1; j < boxes.size(); ++j)
        if (contains(boxes[j].rect, b.rect) && &app::subjectOf(*boxes[j].clip) != &app::subjectOf(*b.clip))
            return nullptr;  // hidden whole: none of its words show
    for (const auto& words : {b.captionAt, b.badgeAt}) {
        if (!words || words->w <= 0 || words->h <= 0) continue;
        // A tap area of the same thing drawn later over them (but for a rim) says the same words on top.
        const rt::Rect inner{words->x + kRim, words->y + kRim, words->w - 2 * kRim, words->h - 2 * kRim};
        bool saidAgain = false;
        for (size_t j = i + 1; j < boxes.size() && !saidAgain; ++j)
            saidAgain = &app::subjectOf(*boxes[j].clip) == &app::subjectOf(*b.clip) && contains(boxes[j].rect, inner);
        if (saidAgain) continue;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const rt::Clip& c = *boxes[j].clip;
            if (!boxes[j].rect.intersects(*words)) continue;
            if (const rt::Clip* layer = openedLayer(c); layer && !rt::within(b.clip, layer)) continue;
            return &boxes[j];
        }
    }
    return nullptr;
}

// The words of every box on the screen, in whole words, in sight and saying what the box is.
inline void checkWords(const std::vector<app::DrawnBox>& boxes, const rt::Runtime& runtime, const Fault& fault) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const app::DrawnBox& b = boxes[i];
        if (!onScreen(b.rect, runtime)) continue;
        const std::string what = described(b);
        if (b.look.caption.empty() && b.look.state.word.empty()) fault(what + " is drawn but says nothing");
        if (!inWholeWords(b.text.caption.lines, b.look.caption))
            fault(what + " reads " + shown(b.text.caption.lines) + ", a word broken");
        if (!inWholeWords(b.text.badge.lines, b.look.badge()))
            fault("the state of " + what + " reads " + shown(b.text.badge.lines) + ", a word broken");
        const bool anyLine = !b.text.caption.lines.empty() || !b.text.badge.lines.empty();
        if (!b.text.complete() && anyLine && !cutShort(b.text.caption) && !cutShort(b.text.badge))
            fault(what + " does not say everything and shows no \"…\"");
        if (const app::DrawnBox* over = coveringWords(boxes, i))
            fault("the words of " + what + ", in " + shown(b.rect) + ", lie under " + described(*over) + ", in " +
                  shown(over->rect));
    }
}

// The ways out of the room on the screen: no two of them say the same.
inline void checkExits(const std::vector<app::DrawnBox>& boxes, const rt::Runtime& runtime, const rt::Registry& registry,
                       const Fault& fault) {
    std::map<std::string, const rt::Clip*> said;  // caption -> the exit that says it
    for (const app::DrawnBox& b : boxes) {
        if (!onScreen(b.rect, runtime) || !tappable(*b.clip)) continue;
        const rt::Clip& exit = app::subjectOf(*b.clip);
        const rt::Behaviour* behaviour = registry.find(exit.symbol());
        if (!behaviour || !behaviour->exit) continue;
        const auto [at, fresh] = said.emplace(b.look.caption, &exit);
        if (!fresh && at->second != &exit)
            fault("two ways out, " + at->second->describe() + " and " + exit.describe() + ", both say \"" +
                  b.look.caption + "\"");
    }
}

// The room of its scene container that frame `frame` shows: the place of the room holder (`scene1`, or
// the widest child) on that frame, rooms side by side; a frame without the holder counts as its own.
inline int roomShown(const rt::ClassDef& container, int frame, const rt::AssetLibrary& assets) {
    const rt::Placement* holder = nullptr;
    double widest = -1;
    for (const rt::Placement& p : container.children) {
        const rt::ClassDef* cls = assets.find(p.className);
        const double w = cls ? cls->width : 0;
        if (p.name == "scene1" || ((!holder || holder->name != "scene1") && w > widest)) {
            holder = &p;
            widest = w;
        }
    }
    if (!holder || !holder->covers(frame)) return -frame;
    return static_cast<int>(std::lround(-holder->rectAt(frame).x / assets.screenWidth)) + 1;
}

// The ways out of the rooms of each stage, read screen by screen: two that lead to different rooms never
// say the same, so that what an exit says tells where it leads.
class ExitBook {
public:
    void read(const std::vector<app::DrawnBox>& boxes, const rt::Runtime& runtime, const rt::Registry& registry) {
        for (const app::DrawnBox& b : boxes) {
            if (!onScreen(b.rect, runtime) || !tappable(*b.clip)) continue;
            const rt::Clip& exit = app::subjectOf(*b.clip);
            const rt::Behaviour* behaviour = registry.find(exit.symbol());
            if (!behaviour || !behaviour->exit) continue;
            const rt::Clip* container = &exit;
            for (int k = 0; k < behaviour->exit->steps && container; ++k) container = container->parent();
            if (!container) continue;
            const rt::ClassDef& cls = container->classDef();
            const int frame = behaviour->exit->label.empty() ? behaviour->exit->frame
                                                             : cls.labelFrame(behaviour->exit->label).value_or(0);
            leads_[{cls.symbol, b.look.caption}].emplace(roomShown(cls, frame, runtime.assets()), exit.describe());
        }
    }
    void check(const Fault& fault) const {
        for (const auto& [said, rooms] : leads_)
            if (rooms.size() > 1)
                fault("in " + said.first + ", ways out to different rooms all say \"" + said.second + "\": " +
                      rooms.begin()->second + " and " + std::next(rooms.begin())->second);
    }

private:
    std::map<std::pair<std::string, std::string>, std::map<int, std::string>> leads_;  // (container, words) -> room -> an exit
};

}  // namespace look_words
