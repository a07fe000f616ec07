#include "app/desktop/look_model.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <utility>

namespace app {
namespace {

std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

Rgb fromHsv(double h, double s, double v) {
    double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    auto byte = [m](double u) { return static_cast<std::uint8_t>(std::lround((u + m) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

// Strong colours, far from one another and from the light class colours, so a colour state reads
// at a glance. "gray" is the same state as "grey".
constexpr std::array<std::pair<std::string_view, Rgb>, 13> kColours{{
    {"red", {214, 39, 40}},
    {"green", {44, 160, 44}},
    {"blue", {31, 90, 220}},
    {"yellow", {250, 220, 30}},
    {"orange", {255, 127, 14}},
    {"purple", {128, 52, 180}},
    {"pink", {247, 120, 190}},
    {"white", {255, 255, 255}},
    {"black", {16, 16, 16}},
    {"brown", {120, 72, 32}},
    {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},
    {"cyan", {23, 200, 220}},
}};

std::string nameOf(const rt::Clip& c) { return c.name().empty() ? c.symbol() : c.name(); }

}  // namespace

Rgb classColour(const std::string& key) {
    std::uint32_t h = fnv1a(key);
    double hue = static_cast<double>(h % 360);
    double sat = 0.30 + 0.30 * static_cast<double>((h >> 9) % 64) / 63.0;
    double val = 0.78 + 0.17 * static_cast<double>((h >> 15) % 64) / 63.0;
    return fromHsv(hue, sat, val);
}

std::optional<Rgb> colourNamed(std::string_view word) {
    std::string lower(word);
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const auto& [name, rgb] : kColours)
        if (name == lower) return rgb;
    return std::nullopt;
}

std::vector<std::string> colourWordsOf(std::string_view caption) {
    std::vector<std::string> out;
    const std::string_view name = caption.substr(0, caption.find(':'));
    for (size_t at = 0; at < name.size();) {
        while (at < name.size() && !std::isalpha(static_cast<unsigned char>(name[at]))) ++at;
        size_t end = at;
        while (end < name.size() && std::isalpha(static_cast<unsigned char>(name[end]))) ++end;
        if (end > at && colourNamed(name.substr(at, end - at))) out.emplace_back(name.substr(at, end - at));
        at = end;
    }
    return out;
}

namespace {

bool endsWith(const std::string& s, std::string_view end) {
    return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A name, one or many alike: "coins" as "coin", "leaves" as "leaf", "gingerbread men" as "gingerbread
// man", so that a coin and the coins it joins look the same.
std::string oneOf(std::string name) {
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::pair<std::string_view, std::string_view> endings[] = {
        {"men", "man"}, {"ves", "f"}, {"ies", "y"}, {"ses", "s"}, {"xes", "x"}, {"ches", "ch"}, {"shes", "sh"}};
    for (const auto& [many, one] : endings)
        if (endsWith(name, many)) return name.substr(0, name.size() - many.size()).append(one);
    if (endsWith(name, "s") && !endsWith(name, "ss")) name.pop_back();
    return name;
}

}  // namespace

Rgb colourOf(const std::string& caption, const std::string& symbol) {
    if (caption.empty()) return classColour(symbol);
    const std::vector<std::string> named = colourWordsOf(caption);
    return named.empty() ? classColour(oneOf(caption)) : *colourNamed(named.front());
}

StateLook stateLook(const rt::ClassDef& cls, int frame) {
    const std::string* state = cls.stateAt(frame);
    if (!state) return {};
    if (auto rgb = colourNamed(*state)) return {.fill = rgb};
    return {.word = *state};
}

std::vector<std::string> statesLookingAlike(const rt::ClassDef& cls) {
    std::vector<std::pair<std::string, StateLook>> seen;  // one frame of each state name
    std::vector<std::string> alike;
    for (const auto& [frame, name] : cls.states) {
        if (std::any_of(seen.begin(), seen.end(), [&](const auto& s) { return s.first == name; })) continue;
        const StateLook look = stateLook(cls, frame);
        for (const auto& [other, otherLook] : seen)
            if (otherLook == look) alike.push_back(other + " / " + name);
        seen.emplace_back(name, look);
    }
    return alike;
}

const std::string& captionOf(const rt::Clip& clip) {
    const rt::Placement* p = clip.placement();
    return p && !p->caption.empty() ? p->caption : clip.classDef().caption;
}

bool isHitArea(const rt::Clip& clip) { return clip.hasHandlers() || clip.handCursor(); }

const rt::Clip& subjectOf(const rt::Clip& box) {
    const rt::Clip* p = box.parent();
    const bool ownWords = !captionOf(box).empty();
    return isHitArea(box) && !ownWords && p && p->parent() ? *p : box;
}

bool isSelected(const rt::Clip& clip) {
    const rt::Selection* s = clip.selection();
    if (!s) return false;
    const rt::Clip* holder = &clip;
    for (int i = 0; i < s->steps && holder; ++i) holder = holder->parent();
    return holder && holder->isTrue(s->member);
}

std::string BoxLook::badge() const {
    const char* mark = !selected ? "" : held ? "held" : "chosen";
    if (state.word.empty()) return mark;
    return *mark ? state.word + ", " + mark : state.word;
}

BoxLook lookOf(const rt::Clip& box, bool debug) {
    const rt::Clip& subject = subjectOf(box);
    BoxLook look;

    if (!debug) {
        // The asset tool gives every class words of its own unless its source says none.
        look.caption = !captionOf(subject).empty() ? captionOf(subject) : captionOf(box);
    } else {
        // Named after the instance; a part of a clip that draws nothing of its own after that clip first.
        look.caption = nameOf(subject);
        const rt::Clip* p = box.parent();
        if (&subject == &box && p && p->parent() && !p->shape()) look.caption = nameOf(*p) + "." + look.caption;
        if (debug) look.caption += " " + std::to_string(subject.frame());
    }

    // The state of what the box stands for comes first; a box may show a colour and a word at once.
    const rt::Clip* shown[2] = {&subject, &box == &subject ? nullptr : &box};
    for (const rt::Clip* c : shown) {
        if (!c) continue;
        StateLook s = stateLook(c->classDef(), c->frame());
        if (s.fill && !look.state.fill) look.state.fill = s.fill;
        if (!s.word.empty()) look.state.word += (look.state.word.empty() ? "" : ", ") + s.word;
    }
    // A tap area takes the colour of what it stands for, so neighbouring things look apart.
    look.fill = look.state.fill ? *look.state.fill : colourOf(subject);

    const rt::Clip* chooser = subject.selection() ? &subject : &box;
    look.selected = isSelected(*chooser);
    look.held = look.selected && chooser->selection()->held;
    return look;
}

}  // namespace app
