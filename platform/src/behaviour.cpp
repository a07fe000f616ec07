/*
 * Collects the scripts and declarations of a class through chainable calls and keeps one merged
 * set for each symbol. Frame and label scripts added twice run in sequence, while a method added
 * twice is replaced. The registry accepts one binding for a symbol and any number of extensions,
 * in either order, and folds them into the same entry with merge.
 */
#include "platform/behaviour.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace rt {

namespace {
// Runs `first` then `second` on one frame.
Script chain(Script first, Script second) {
    // An empty side is dropped, so two empty scripts give an empty one. If both are set and the
    // first throws, the second does not run.
    if (!first) return second;
    if (!second) return first;
    return [a = std::move(first), b = std::move(second)](Clip& c) {
        a(c);
        b(c);
    };
}
}  // namespace

Behaviour& Behaviour::frame(int f, Script s) {
    frames[f] = chain(std::move(frames[f]), std::move(s));
    return *this;
}

Behaviour& Behaviour::at(const std::string& label, Script s) {
    labelScripts[label] = chain(std::move(labelScripts[label]), std::move(s));
    return *this;
}

Behaviour& Behaviour::method(const std::string& name, Script s) {
    methods[name] = std::move(s);
    return *this;
}

Behaviour& Behaviour::role(const std::string& r) {
    roles.insert(r);
    return *this;
}

Behaviour& Behaviour::reach(int steps, const std::string& r) {
    Reach want{steps, r};
    if (std::find(reaches.begin(), reaches.end(), want) == reaches.end()) reaches.push_back(std::move(want));
    return *this;
}

Behaviour& Behaviour::selectedWhile(Selection s) {
    selection = std::move(s);
    return *this;
}

Behaviour& Behaviour::declares(MemberMark m) {
    marks.push_back(std::move(m));
    return *this;
}

Behaviour& Behaviour::declares(CodeTest t) {
    codeTests.push_back(std::move(t));
    return *this;
}

Behaviour& Behaviour::declares(RoomExit e) {
    exit = std::move(e);
    return *this;
}

Behaviour& Behaviour::declares(ItemShown i) {
    items.push_back(std::move(i));
    return *this;
}

Behaviour& Behaviour::declares(PressCode c) {
    pressCodes.push_back(std::move(c));
    return *this;
}

// Scripts of `other` run after those already here and its methods win, but a selection or exit
// already set here is kept. The order of merging therefore matters.
Behaviour& Behaviour::merge(const Behaviour& other) {
    for (const auto& [f, s] : other.frames) frame(f, s);
    for (const auto& [l, s] : other.labelScripts) at(l, s);
    for (const auto& [m, s] : other.methods) methods[m] = s;
    for (const auto& r : other.roles) role(r);
    for (const auto& r : other.reaches) reach(r.steps, r.role);
    if (!selection) selection = other.selection;
    if (!exit) exit = other.exit;
    marks.insert(marks.end(), other.marks.begin(), other.marks.end());
    codeTests.insert(codeTests.end(), other.codeTests.begin(), other.codeTests.end());
    items.insert(items.end(), other.items.begin(), other.items.end());
    pressCodes.insert(pressCodes.end(), other.pressCodes.begin(), other.pressCodes.end());
    return *this;
}

void Registry::bind(const std::string& symbol, Behaviour b) {
    // One class, one behaviour: a second binding is a wiring mistake (two units claiming a class).
    if (!bound_.insert(symbol).second) throw std::logic_error("class " + symbol + " is bound twice");
    // An entry found here was made by extend. The new behaviour is the base of the merge, so
    // scripts run in the same order whether extend came before or after bind.
    auto it = map_.find(symbol);
    if (it != map_.end()) b.merge(it->second);  // extensions registered earlier run after it
    map_[symbol] = std::move(b);
}

void Registry::extend(const std::string& symbol, const Behaviour& b) { map_[symbol].merge(b); }

const Behaviour* Registry::find(const std::string& symbol) const {
    auto it = map_.find(symbol);
    return it == map_.end() ? nullptr : &it->second;
}

}  // namespace rt
