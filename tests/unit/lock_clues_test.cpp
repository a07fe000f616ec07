// Every code a player must find is given in its stage: for every lock of every built stage, the words of
// its code (the states its pieces show on their wanted frames, in the order the check names them) are
// written on a clue that the stage's walkthrough passes in sight before the player has set the code.
//
// The locks come from the bindings: a check declares the code it tests (rt::CodeTest) and a piece the
// members its frames set (rt::MemberMark), so a lock added later with the stage blocks is found here.
// The pieces' states come from the assets; the walkthrough, tests/walkthroughs/stageNN.mks, is the way
// a player goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <tuple>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_units.h"
#include "app/runner/runner.h"
#include "built_stages.h"
#include "look_reader.h"

namespace {

using built_stages::Stage;

// One placement path below GameRoot, as the assets lay it out: each step's instance name (or @symbol).
struct Node {
    std::vector<std::string> names;    // from GameRoot's child down
    std::vector<std::string> classes;  // the class at each step, GameRoot first
};

std::string joined(const std::vector<std::string>& names, size_t count) {
    std::string s;
    for (size_t i = 0; i < count; ++i) s += (s.empty() ? "" : ".") + names[i];
    return s;
}

// Every placement path below the stage's container, on every frame.
void walk(const rt::AssetLibrary& assets, const Node& at, std::vector<Node>& out) {
    out.push_back(at);
    const rt::ClassDef* cls = assets.find(at.classes.back());
    if (!cls) return;
    for (const rt::Placement& p : cls->children) {
        Node child = at;
        child.names.push_back(p.name.empty() ? "@" + p.className : p.name);
        child.classes.push_back(p.className);
        walk(assets, child, out);
    }
}

// The clip `steps` parent steps above `n`, as the path of names below GameRoot ("" for GameRoot).
std::optional<std::string> holderOf(const Node& n, int steps) {
    const int depth = static_cast<int>(n.names.size()) - steps;
    if (depth < 0) return std::nullopt;
    return joined(n.names, static_cast<size_t>(depth));
}

std::vector<std::string> tokens(const std::string& text) {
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

bool contains(const std::vector<std::string>& text, const std::vector<std::string>& part) {
    return !part.empty() && std::search(text.begin(), text.end(), part.begin(), part.end()) != text.end();
}

struct Lock {
    std::string check;   // the path of the clip that tests it
    std::string holder;  // where its members live
    std::vector<std::string> wantTrue, wantFalse;
    std::vector<std::string> words;  // the code, as its pieces show it
    int setAt = 0;                   // the walkthrough line after which the code first stood right
    int seenAt = 0;                  // ... after which a clue with its words was first in sight
};

// The locks of a stage, with the words of their codes; what cannot be read goes to `faults`.
std::vector<Lock> locksOf(const rt::AssetLibrary& assets, const rt::Registry& registry, const Stage& stage,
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
            Lock lock{joined(n.names, n.names.size()), holderOf(n, t.steps).value_or("?"), t.wantTrue, t.wantFalse, {}};
            auto already = [&](const Lock& l) { return l.holder == lock.holder && l.wantTrue == lock.wantTrue && l.wantFalse == lock.wantFalse; };
            if (std::any_of(locks.begin(), locks.end(), already)) continue;
            auto wordsOf = [&](const std::string& member, bool value) {
                const auto it = marks.find({lock.holder, member, value});
                if (it == marks.end() || it->second.size() != 1) {
                    faults.push_back(lock.check + ": no one piece sets " + member + (value ? " true" : " false"));
                    return;
                }
                const auto& [piece, frame] = it->second.front();
                const std::string* state = assets.find(piece->classes.back())->stateAt(frame);
                if (!state) {
                    faults.push_back(lock.check + ": the piece " + joined(piece->names, piece->names.size()) +
                                     " shows no state on frame " + std::to_string(frame));
                    return;
                }
                for (const auto& w : tokens(*state)) lock.words.push_back(w);
            };
            for (const auto& m : t.wantTrue) wordsOf(m, true);
            for (const auto& m : t.wantFalse) wordsOf(m, false);
            locks.push_back(std::move(lock));
        }
    }
    return locks;
}

rt::Clip* clipAt(rt::Runtime& runtime, const std::string& path) {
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

bool codeStands(const rt::Clip& holder, const Lock& lock) {
    for (const auto& m : lock.wantTrue)
        if (!holder.isTrue(m)) return false;
    for (const auto& m : lock.wantFalse)
        if (!holder.isFalse(m)) return false;
    return true;
}

class LockClues : public testing::TestWithParam<Stage> {};

TEST_P(LockClues, EveryCodeIsOnAClueInSightBeforeThePlayerSetsIt) {
    const Stage& stage = GetParam();
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    assets.loadAll();
    rt::Registry registry;
    game::registerGame(registry);
    std::vector<std::string> faults;
    std::vector<Lock> locks = locksOf(assets, registry, stage, faults);
    ASSERT_EQ(faults, std::vector<std::string>{});
    if (locks.empty()) return;  // nothing to give

    const std::string walkthrough = built_stages::walkthroughOf(stage);
    ASSERT_FALSE(walkthrough.empty()) << "no walkthrough for " << stage.name();
    look_reader::Reader reader;
    ASSERT_TRUE(reader.ready());
    app::RunnerOptions opt;
    opt.strict = true;
    opt.afterEach = [&](rt::Runtime& runtime, int line) {
        rt::Clip* container = clipAt(runtime, "@" + stage.container);
        if (!container) return;
        const std::vector<app::DrawnBox> boxes = reader.draw(runtime);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const app::DrawnBox& b = boxes[i];
            if (!look_reader::within(b.clip, container) || !b.text.captionShown ||
                !look_reader::onScreen(b.rect, runtime) || !look_reader::visiblePoint(boxes, i, runtime))
                continue;
            const std::vector<std::string> said = tokens(b.look.caption);
            for (Lock& lock : locks)
                if (!lock.seenAt && contains(said, lock.words)) lock.seenAt = line;
        }
        for (Lock& lock : locks) {
            rt::Clip* holder = clipAt(runtime, lock.holder);
            if (!lock.setAt && holder && codeStands(*holder, lock)) lock.setAt = line;
        }
    };
    std::ostringstream out, err;
    ASSERT_EQ(app::runScript(assets, registry, walkthrough, stage.name(), opt, out, err), 0) << err.str();

    for (const Lock& lock : locks) {
        std::string code;
        for (const auto& w : lock.words) code += (code.empty() ? "" : " ") + w;
        SCOPED_TRACE(lock.check + ", code \"" + code + "\"");
        EXPECT_GT(lock.setAt, 0) << "the walkthrough never sets the code";
        EXPECT_GT(lock.seenAt, 0) << "no clue in the stage gives the code";
        if (lock.setAt && lock.seenAt) {
            EXPECT_LE(lock.seenAt, lock.setAt) << "the code is set before its clue is seen";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, LockClues, testing::ValuesIn(built_stages::all()),
                         [](const auto& tc) { return built_stages::testName(tc.param); });

}  // namespace
