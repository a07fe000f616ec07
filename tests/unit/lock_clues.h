#pragma once
// Every code a player must find is given in its stage: for every lock of a built stage, the words of its
// code (the states its pieces show on their wanted frames, the pieces in the order of their names) are
// written on a clue that the stage's walkthrough passes in sight before the player has set the code.
//
// The locks come from the bindings: a check declares the code it tests (rt::CodeTest) and a piece the
// members its frames set (rt::MemberMark), a keypad the presses it judges (rt::PressCode), whose words are
// the digits on its keys in the order of the presses; so a lock added later with the stage blocks is
// found here.
// The pieces' states come from the assets; the walkthrough, tests/walkthroughs/stageNN.mks, is the way
// a player goes. A Watch follows one play of the walkthrough (tests/plays/).
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/desktop/screenshot.h"
#include "built_stages.h"
#include "look_reader.h"
#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/runtime.h"

namespace lock_clues {

using built_stages::Stage;



// One placement path below GameRoot, as the assets lay it out: each step's instance name (or @symbol).
struct Node {
    std::vector<std::string> names;    // from GameRoot's child down
    std::vector<std::string> classes;  // the class at each step, GameRoot first
    std::string caption;               // what the last step's placement says of its own ("" for none)
};

inline std::string joined(const std::vector<std::string>& names, size_t count) {
    std::string s;
    for (size_t i = 0; i < count; ++i) s += (s.empty() ? "" : ".") + names[i];
    return s;
}

// Every placement path below the stage's container, on every frame.
inline void walk(const rt::AssetLibrary& assets, const Node& at, std::vector<Node>& out) {
    out.push_back(at);
    const rt::ClassDef* cls = assets.find(at.classes.back());
    if (!cls) return;
    for (const rt::Placement& p : cls->children) {
        Node child = at;
        child.names.push_back(p.name.empty() ? "@" + p.className : p.name);
        child.classes.push_back(p.className);
        child.caption = p.caption;
        walk(assets, child, out);
    }
}

// The clip `steps` parent steps above `n`, as the path of names below GameRoot ("" for GameRoot).
inline std::optional<std::string> holderOf(const Node& n, int steps) {
    const int depth = static_cast<int>(n.names.size()) - steps;
    if (depth < 0) return std::nullopt;
    return joined(n.names, static_cast<size_t>(depth));
}

inline std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        while (!w.empty() && std::string(",.:;!?()\"").find(w.back()) != std::string::npos) w.pop_back();
        while (!w.empty() && std::string(",.:;!?()\"").find(w.front()) != std::string::npos) w.erase(0, 1);
        for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!w.empty()) out.push_back(w);
    }
    return out;
}

inline bool contains(const std::vector<std::string>& text, const std::vector<std::string>& part) {
    return !part.empty() && std::search(text.begin(), text.end(), part.begin(), part.end()) != text.end();
}

// A piece of a lock: where it stands, what it is called and the state it is wanted on.
struct Piece {
    std::string path, name;  // its path below GameRoot and its instance name
    std::string caption;
    std::vector<std::string> state;
};

// "tile10" after "tile9": names compared with their numbers as numbers.
inline bool before(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t i2 = i, j2 = j;
            while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
            while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
            const long x = std::stol(a.substr(i, i2 - i)), y = std::stol(b.substr(j, j2 - j));
            if (x != y) return x < y;
            i = i2, j = j2;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i, ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

inline std::optional<long> numberIn(const std::string& caption) {
    for (const auto& w : tokens(caption))
        if (!w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return std::stol(w);
    return std::nullopt;
}

// Whether the words of a clue give the code of `pieces` (in the order of their names):
// - the states in order ("colour code: blue, yellow, green"), a word they all begin with said once
//   ("chains pulled 1, 2, 3, 4");
// - where every piece wants one state, that state for all of them ("every arm up");
// - for pieces of two states, the numbers of the pieces wanted in one of them, and that state ("circles
//   2, 5, 6 on").
inline bool gives(const std::vector<std::string>& clue, const std::vector<Piece>& pieces) {
    std::vector<std::string> all;
    for (const Piece& p : pieces) all.insert(all.end(), p.state.begin(), p.state.end());
    if (contains(clue, all)) return true;
    // A first word that every state shares, said once before the rest.
    std::vector<std::string> shared = pieces.front().state, rest;
    for (const Piece& p : pieces) {
        size_t n = 0;
        while (n < shared.size() && n + 1 < p.state.size() && shared[n] == p.state[n]) ++n;
        shared.resize(n);
    }
    if (!shared.empty()) {
        rest = shared;
        for (const Piece& p : pieces) rest.insert(rest.end(), p.state.begin() + static_cast<long>(shared.size()), p.state.end());
        if (contains(clue, rest)) return true;
    }
    std::map<std::vector<std::string>, std::set<long>> byState;
    for (const Piece& p : pieces) {
        auto& numbers = byState[p.state];
        if (auto n = numberIn(p.caption)) numbers.insert(*n);
    }
    const bool every = contains(clue, {"every"}) || contains(clue, {"all"}) || contains(clue, {"each"});
    if (byState.size() == 1) return every && contains(clue, pieces.front().state);
    if (byState.size() != 2) return false;
    std::set<long> said;
    for (const auto& w : clue)
        if (auto n = numberIn(w)) said.insert(*n);
    for (const auto& [state, numbers] : byState)
        if (contains(clue, state) && numbers.size() == static_cast<size_t>(std::count_if(
                                                            pieces.begin(), pieces.end(),
                                                            [&](const Piece& p) { return p.state == state; })) &&
            said == numbers)
            return true;
    return false;
}

struct Lock {
    std::string check;   // the path of the clip that tests it
    std::string checkClass;  // its class: several views may place their panels under one name
    bool presses = false;  // a code of presses (a keypad), met when its check is shown; else of members
    std::string holder;  // where its members live
    std::vector<std::string> wantTrue, wantFalse;
    std::vector<Piece> pieces;  // in the order of their names
    int setAt = 0;              // the walkthrough line after which the code first stood right
    int seenAt = 0;             // ... after which a clue with its words was first in sight
    std::string code() const {
        std::string c;
        for (const Piece& p : pieces) c += (c.empty() ? "" : ", ") + p.name + " " + [&] {
            std::string w;
            for (const auto& t : p.state) w += (w.empty() ? "" : " ") + t;
            return w;
        }();
        return c;
    }
};

// The key of the keypad `pad` that a press on a clip of class `pressed` below it presses: the key its
// right-key overlay is named after and lies over, with the digit the key shows.
inline std::optional<Piece> keyPressedBy(const std::vector<Node>& nodes, const Node& pad, const std::string& pressed,
                                         const rt::AssetLibrary& assets) {
    const auto below = [&](const Node& m) {
        return m.names.size() > pad.names.size() && std::equal(pad.names.begin(), pad.names.end(), m.names.begin());
    };
    for (const Node& overlay : nodes) {
        if (!below(overlay) || overlay.classes.back() != pressed) continue;
        for (const Node& key : nodes) {
            if (key.names.size() != pad.names.size() + 1 || !below(key) || key.names.back() != overlay.names.back())
                continue;
            const rt::ClassDef* cls = assets.find(key.classes.back());
            const std::string digit = !key.caption.empty() ? key.caption : cls ? cls->caption : "";
            return Piece{joined(key.names, key.names.size()), key.names.back(), digit, tokens(digit)};
        }
    }
    return std::nullopt;
}

// The locks of a stage, with the pieces of their codes; what cannot be read goes to `faults`.
inline std::vector<Lock> locksOf(const rt::AssetLibrary& assets, const rt::Registry& registry, const Stage& stage,
                          std::vector<std::string>& faults) {
    std::vector<Node> nodes;
    walk(assets, Node{{"@" + stage.container}, {assets.rootClass, stage.container}}, nodes);
    // (holder, member, value) -> the pieces' paths and frames that set it so.
    std::map<std::tuple<std::string, std::string, bool>, std::vector<std::pair<const Node*, int>>> marks;
    for (const Node& n : nodes)
        if (const rt::Behaviour* b = registry.find(n.classes.back()))
            for (const rt::MemberMark& m : b->marks)
                if (auto h = holderOf(n, m.steps)) marks[{*h, m.member, m.value}].emplace_back(&n, m.frame);

    std::vector<Lock> locks;
    for (const Node& n : nodes) {
        const rt::Behaviour* b = registry.find(n.classes.back());
        if (!b) continue;
        for (const rt::CodeTest& t : b->codeTests) {
            Lock lock{joined(n.names, n.names.size()), n.classes.back(), false, holderOf(n, t.steps).value_or("?"), t.wantTrue,
                      t.wantFalse, {}};
            auto already = [&](const Lock& l) { return l.holder == lock.holder && l.wantTrue == lock.wantTrue && l.wantFalse == lock.wantFalse; };
            if (std::any_of(locks.begin(), locks.end(), already)) continue;
            auto pieceOf = [&](const std::string& member, bool value) {
                const auto it = marks.find({lock.holder, member, value});
                // One piece, or one class of piece on one frame placed more than once (a panel that
                // two views show).
                const auto samePiece = [&](const std::pair<const Node*, int>& m) {
                    return m.first->classes.back() == it->second.front().first->classes.back() &&
                           m.second == it->second.front().second;
                };
                if (it == marks.end() || !std::all_of(it->second.begin(), it->second.end(), samePiece)) {
                    faults.push_back(lock.check + ": no one piece sets " + member + (value ? " true" : " false"));
                    return;
                }
                const auto& [piece, frame] = it->second.front();
                const rt::ClassDef* cls = assets.find(piece->classes.back());
                const std::string path = joined(piece->names, piece->names.size());
                const std::string* state = cls->stateAt(frame);
                if (!state) {
                    faults.push_back(lock.check + ": the piece " + path + " shows no state on frame " + std::to_string(frame));
                    return;
                }
                lock.pieces.push_back({path, piece->names.back(), cls->caption, tokens(*state)});
            };
            for (const auto& m : t.wantTrue) pieceOf(m, true);
            for (const auto& m : t.wantFalse) pieceOf(m, false);
            std::sort(lock.pieces.begin(), lock.pieces.end(), [](const Piece& x, const Piece& y) {
                return x.name != y.name ? before(x.name, y.name) : before(x.path, y.path);
            });
            if (!lock.pieces.empty()) locks.push_back(std::move(lock));
        }
        for (const rt::PressCode& code : b->pressCodes) {
            Lock lock{joined(n.names, n.names.size()), n.classes.back(), true, "", {}, {}, {}};
            for (const std::string& pressed : code.pressed)
                if (auto piece = keyPressedBy(nodes, n, pressed, assets)) {
                    lock.pieces.push_back(*piece);
                } else {
                    faults.push_back(lock.check + ": no key of it lies under " + pressed);
                }
            if (lock.pieces.size() == code.pressed.size()) locks.push_back(std::move(lock));
        }
    }
    return locks;
}

inline rt::Clip* clipAt(rt::Runtime& runtime, const std::string& path) {
    rt::Clip* c = &runtime.root();
    std::istringstream in(path);
    for (std::string seg; c && std::getline(in, seg, '.');) {
        rt::Clip* next = nullptr;
        for (const auto& child : c->children())
            if (child->inTree() && (child->name() == seg || "@" + child->symbol() == seg)) {
                next = child.get();
                break;
            }
        c = next;
    }
    return c;
}

// The lock's check where it is in the game now; null where it is not.
inline rt::Clip* checkOf(rt::Runtime& runtime, const Lock& lock) {
    rt::Clip* c = clipAt(runtime, lock.check);
    return c && c->symbol() == lock.checkClass ? c : nullptr;
}

inline bool codeStands(const rt::Clip& holder, const Lock& lock) {
    for (const auto& m : lock.wantTrue)
        if (!holder.isTrue(m)) return false;
    for (const auto& m : lock.wantFalse)
        if (!holder.isFalse(m)) return false;
    return true;
}

// Follows one play of a stage's walkthrough: after each line that acts, which clues are in sight and which
// codes stand right.
class Watch {
public:
    Watch(const rt::AssetLibrary& assets, const rt::Registry& registry, const Stage& stage)
        : stage_(stage), locks_(locksOf(assets, registry, stage, faults_)) {}

    bool idle() const { return locks_.empty(); }
    const std::vector<Lock>& locks() const { return locks_; }

    void observe(rt::Runtime& runtime, const std::vector<app::DrawnBox>& boxes, int line) {
        rt::Clip* container = clipAt(runtime, "@" + stage_.container);
        if (!container) return;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const app::DrawnBox& b = boxes[i];
            if (!rt::within(b.clip, container) || !b.text.captionShown ||
                !look_reader::onScreen(b.rect, runtime) || !look_reader::visiblePoint(boxes, i, runtime))
                continue;
            const std::vector<std::string> said = tokens(b.look.caption);
            for (Lock& lock : locks_)
                if (!lock.seenAt && gives(said, lock.pieces)) lock.seenAt = line;
        }
        for (Lock& lock : locks_) {
            if (lock.setAt) continue;
            // A keypad's code is met when its panel shows; it is judged before the next line.
            rt::Clip* holder = lock.presses ? nullptr : clipAt(runtime, lock.holder);
            if (lock.presses ? checkOf(runtime, lock) != nullptr : holder && codeStands(*holder, lock)) lock.setAt = line;
        }
    }

    // What the locks that could not be read, and the play, leave wrong.
    std::vector<std::string> faults() const {
        std::vector<std::string> out = faults_;
        for (const Lock& lock : locks_) {
            const std::string what = lock.check + ", code: " + lock.code() + ": ";
            if (!lock.setAt) out.push_back(what + "the walkthrough never sets the code");
            if (!lock.seenAt) out.push_back(what + "no clue in the stage gives the code");
            if (lock.setAt && lock.seenAt && lock.seenAt > lock.setAt)
                out.push_back(what + "the code is set (line " + std::to_string(lock.setAt) + ") before its clue is seen (line " +
                              std::to_string(lock.seenAt) + ")");
        }
        return out;
    }

private:
    Stage stage_;
    std::vector<std::string> faults_;
    std::vector<Lock> locks_;
};

}  // namespace lock_clues
