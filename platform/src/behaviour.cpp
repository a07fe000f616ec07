#include "platform/behaviour.h"

#include <stdexcept>
#include <utility>

namespace rt {

namespace {
// Runs `first` then `second` on one frame.
Script chain(Script first, Script second) {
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

Behaviour& Behaviour::selectedWhile(Selection s) {
    selection = std::move(s);
    return *this;
}

Behaviour& Behaviour::merge(const Behaviour& other) {
    for (const auto& [f, s] : other.frames) frame(f, s);
    for (const auto& [l, s] : other.labelScripts) at(l, s);
    for (const auto& [m, s] : other.methods) methods[m] = s;
    if (!selection) selection = other.selection;
    return *this;
}

void Registry::bind(const std::string& symbol, Behaviour b) {
    // One class, one behaviour: a second binding is a wiring mistake (two units claiming a class).
    if (!map_.emplace(symbol, std::move(b)).second)
        throw std::logic_error("class " + symbol + " is bound twice");
}

const Behaviour* Registry::find(const std::string& symbol) const {
    auto it = map_.find(symbol);
    return it == map_.end() ? nullptr : &it->second;
}

}  // namespace rt
