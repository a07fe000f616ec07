#include "platform/reach_check.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

namespace {

// One placement seen from below: the class that places, and how.
struct Placer {
    int parent;
    const Placement* placement;
};

// The placement graph of the library by class index (the library's own order, by symbol), with each
// class's binding. Built with no hashing and a handful of allocations: it runs at every start.
struct Graph {
    std::vector<const ClassDef*> defs;
    std::vector<std::string_view> symbols;    // sorted, as the library keeps its classes
    std::vector<int> firstPlacer;             // placers of class c: placers[firstPlacer[c] .. firstPlacer[c + 1])
    std::vector<Placer> placers;
    std::vector<const Behaviour*> bound;      // null where a class has no binding
    int root = -1;

    Graph(const AssetLibrary& lib, const Registry& registry) {
        const size_t n = lib.classes.size();
        defs.reserve(n);
        symbols.reserve(n);
        for (const auto& [symbol, def] : lib.classes) {
            defs.push_back(&def);
            symbols.push_back(symbol);
        }
        // Each placement once to count, once to file. A parent often places one class many times in a row.
        std::vector<int> childOf;
        std::string_view last;
        int lastIndex = -1;
        for (const ClassDef* d : defs)
            for (const Placement& pl : d->children) {
                if (pl.className != last) {
                    last = pl.className;
                    lastIndex = find(last);
                }
                childOf.push_back(lastIndex);
            }
        firstPlacer.assign(n + 1, 0);
        for (int c : childOf)
            if (c >= 0) ++firstPlacer[static_cast<size_t>(c) + 1];
        for (size_t c = 0; c < n; ++c) firstPlacer[c + 1] += firstPlacer[c];
        placers.resize(static_cast<size_t>(firstPlacer[n]));
        std::vector<int> filled(firstPlacer.begin(), firstPlacer.end() - 1);
        size_t k = 0;
        for (size_t p = 0; p < n; ++p)
            for (const Placement& pl : defs[p]->children)
                if (int c = childOf[k++]; c >= 0)
                    placers[static_cast<size_t>(filled[static_cast<size_t>(c)]++)] = {static_cast<int>(p), &pl};
        // Both maps are sorted by symbol: one merge pairs each class with its binding.
        bound.assign(n, nullptr);
        auto b = registry.all().begin();
        for (size_t c = 0; c < n && b != registry.all().end();) {
            const int order = symbols[c].compare(b->first);
            if (order == 0) bound[c++] = &(b++)->second;
            else if (order < 0) ++c;
            else ++b;
        }
        root = find(lib.rootClass);
    }
    int find(std::string_view symbol) const {
        auto it = std::lower_bound(symbols.begin(), symbols.end(), symbol);
        return it != symbols.end() && *it == symbol ? static_cast<int>(it - symbols.begin()) : -1;
    }
    // The placements that place class c.
    const Placer* placersBegin(int c) const { return placers.data() + firstPlacer[static_cast<size_t>(c)]; }
    const Placer* placersEnd(int c) const { return placers.data() + firstPlacer[static_cast<size_t>(c) + 1]; }
    bool hasRole(int c, const std::string& role) const {
        if (role == kRootRole && c == root) return true;
        const Behaviour* b = bound[static_cast<size_t>(c)];
        return b && b->roles.count(role) > 0;
    }
};

// The walks of one check: a class reached again on one level carries on once, by the first path found.
class Walker {
public:
    explicit Walker(const Graph& g) : g_(g), mark_(g.defs.size(), 0) {}

    void check(int cls, const Reach& reach) {
        nodes_.clear();
        level_.assign(1, push(cls, -1, nullptr));
        for (int k = 1; k <= reach.steps && !level_.empty(); ++k) {
            next_.clear();
            ++stamp_;
            for (int n : level_) {
                const int c = nodes_[static_cast<size_t>(n)].cls;
                if (c == g_.root) fail(cls, reach, n, "the root is reached after " + steps(k - 1));
                for (const Placer* p = g_.placersBegin(c); p != g_.placersEnd(c); ++p) {
                    auto& seen = mark_[static_cast<size_t>(p->parent)];
                    if (seen == stamp_) continue;
                    seen = stamp_;
                    next_.push_back(push(p->parent, n, p->placement));
                }
            }
            level_.swap(next_);
        }
        for (int n : level_) {
            const int c = nodes_[static_cast<size_t>(n)].cls;
            if (!g_.hasRole(c, reach.role)) fail(cls, reach, n, "it is " + g_.defs[static_cast<size_t>(c)]->symbol);
        }
    }

private:
    struct Node {
        int cls;
        int prev;  // the node one step down, -1 at the class checked
        const Placement* via;
    };

    int push(int cls, int prev, const Placement* via) {
        nodes_.push_back({cls, prev, via});
        return static_cast<int>(nodes_.size()) - 1;
    }

    static std::string steps(int n) { return std::to_string(n) + (n == 1 ? " parent step" : " parent steps"); }

    [[noreturn]] void fail(int cls, const Reach& reach, int at, const std::string& what) const {
        std::vector<const Node*> up;
        for (int n = at; nodes_[static_cast<size_t>(n)].prev >= 0; n = nodes_[static_cast<size_t>(n)].prev)
            up.push_back(&nodes_[static_cast<size_t>(n)]);
        std::string path;
        for (auto it = up.rbegin(); it != up.rend(); ++it) {
            const Placement& pl = *(*it)->via;
            if (!path.empty()) path += " < ";
            path += pl.name.empty() ? std::string("an unnamed child") : "'" + pl.name + "'";
            path += pl.first == pl.last ? " on frame " + std::to_string(pl.first)
                                        : " on frames " + std::to_string(pl.first) + "-" + std::to_string(pl.last);
            path += " of " + g_.defs[static_cast<size_t>((*it)->cls)]->symbol;
        }
        throw AssetError("class " + g_.defs[static_cast<size_t>(cls)]->symbol + ": " + steps(reach.steps) +
                         " up must be " + (reach.role == kRootRole ? "the root" : "a " + reach.role) + "; along " +
                         path + ", " + what);
    }

    const Graph& g_;
    std::vector<std::uint32_t> mark_;  // the level stamp that last reached each class
    std::uint32_t stamp_ = 0;
    std::vector<Node> nodes_;
    std::vector<int> level_, next_;
};

void checkClass(const Graph& g, Walker& w, int c) {
    if (const Behaviour* b = g.bound[static_cast<size_t>(c)])
        for (const Reach& r : b->reaches) w.check(c, r);
}

}  // namespace

void checkReaches(const AssetLibrary& lib, const Registry& registry) {
    const Graph g(lib, registry);
    Walker w(g);
    for (size_t c = 0; c < g.defs.size(); ++c) checkClass(g, w, static_cast<int>(c));
}

void checkReaches(const AssetLibrary& lib, const Registry& registry, const std::set<std::string>& classes) {
    const Graph g(lib, registry);
    int longest = 0;
    for (const Behaviour* b : g.bound)
        if (b)
            for (const Reach& r : b->reaches) longest = std::max(longest, r.steps);
    // The classes named and what they place, `longest` levels down.
    std::vector<char> below(g.defs.size(), 0);
    std::vector<int> level, next;
    for (const std::string& symbol : classes)
        if (int c = g.find(symbol); c >= 0 && !below[static_cast<size_t>(c)]) {
            below[static_cast<size_t>(c)] = 1;
            level.push_back(c);
        }
    for (int k = 0; k < longest && !level.empty(); ++k) {
        next.clear();
        for (int c : level)
            for (const Placement& p : g.defs[static_cast<size_t>(c)]->children)
                if (int child = g.find(p.className); child >= 0 && !below[static_cast<size_t>(child)]) {
                    below[static_cast<size_t>(child)] = 1;
                    next.push_back(child);
                }
        level.swap(next);
    }
    Walker w(g);
    for (size_t c = 0; c < g.defs.size(); ++c)
        if (below[c]) checkClass(g, w, static_cast<int>(c));
}

}  // namespace rt
