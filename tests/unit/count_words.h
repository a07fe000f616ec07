#pragma once
// A character or target that wants a counted item says how many: where a state of a clip of the stage
// says it wants what a counted icon of the inventory counts ("wants gingerbread men"), that state names a
// number ("wants 15 gingerbread men", "wants ten coins"). A counted icon is one of the inventory's icons
// whose states count its pieces ("4 of 12", "3 canes").
#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "built_stages.h"
#include "lock_clues.h"
#include "platform/assets.h"

namespace count_words {

inline bool isNumber(const std::string& w) {
    static const std::set<std::string> words{"two", "three", "four", "five", "six", "seven", "eight", "nine",
                                             "ten", "eleven", "twelve", "fifteen", "sixteen", "twenty"};
    return words.count(w) || (!w.empty() && std::all_of(w.begin(), w.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    }));
}

inline std::vector<std::string> wantedCountsUnsaid(const rt::AssetLibrary& assets, const built_stages::Stage& stage) {
    std::vector<lock_clues::Node> nodes;
    lock_clues::walk(assets, lock_clues::Node{{"@" + stage.container}, {assets.rootClass, stage.container}}, nodes);
    // What the counted icons count: the last word of their captions ("men", "canes").
    std::set<std::string> counted;
    for (const auto& n : nodes) {
        if (n.names.size() < 3 || n.names[n.names.size() - 2] != "objects") continue;
        const rt::ClassDef* cls = assets.find(n.classes.back());
        int counting = 0;
        for (const auto& [frame, name] : cls->states) counting += isNumber(lock_clues::tokens(name).front());
        const auto caption = lock_clues::tokens(cls->caption);
        if (counting >= 3 && !caption.empty()) counted.insert(caption.back());
    }
    std::vector<std::string> faults;
    std::set<std::string> seen;
    for (const auto& n : nodes) {
        const rt::ClassDef* cls = assets.find(n.classes.back());
        if (!cls || !seen.insert(cls->symbol).second) continue;
        for (const auto& [frame, name] : cls->states) {
            const auto words = lock_clues::tokens(name);
            if (words.empty() || words.front() != "wants") continue;
            const bool wantsCounted = std::any_of(words.begin(), words.end(), [&](const auto& w) { return counted.count(w); });
            const bool says = std::any_of(words.begin(), words.end(), isNumber);
            if (wantsCounted && !says)
                faults.push_back(cls->symbol + " frame " + std::to_string(frame) + " \"" + name + "\" says no count");
        }
        if (!cls->caption.empty()) {
            const auto words = lock_clues::tokens(cls->caption);
            if (!words.empty() && words.front() == "wants" &&
                std::any_of(words.begin(), words.end(), [&](const auto& w) { return counted.count(w); }) &&
                !std::any_of(words.begin(), words.end(), isNumber))
                faults.push_back(cls->symbol + " \"" + cls->caption + "\" says no count");
        }
    }
    return faults;
}

}  // namespace count_words
