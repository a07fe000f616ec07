#include "platform/assets.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace rt {

using nlohmann::json;

const Rect& Placement::rectAt(int frame) const {
    const Rect* r = &keys.front().second;
    for (const auto& [f, rect] : keys) {
        if (f > frame) break;
        r = &rect;
    }
    return *r;
}

std::optional<int> ClassDef::labelFrame(const std::string& label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

const ClassDef* AssetLibrary::find(const std::string& symbol) const {
    auto it = classes.find(symbol);
    return it == classes.end() ? nullptr : &it->second;
}

namespace {

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw AssetError(where + ": " + what); }

// Placements and shapes may name frames by number or by label; labels resolve once all files are read.
struct FrameRef {
    int number = 0;
    std::string label;
};

FrameRef frameRef(const json& j, const std::string& where) {
    if (j.is_number_integer()) return {j.get<int>(), {}};
    if (j.is_string()) return {0, j.get<std::string>()};
    fail(where, "a frame must be a number or a label");
}

Rect rectFrom(const json& j, const std::string& where, bool* sized) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 4)) fail(where, "a rectangle is [x, y, w, h] or [x, y]");
    for (const auto& n : j)
        if (!n.is_number()) fail(where, "a rectangle holds numbers");
    Rect r{j[0].get<double>(), j[1].get<double>(), 0, 0};
    if (j.size() == 4) {
        r.w = j[2].get<double>();
        r.h = j[3].get<double>();
    }
    if (sized) *sized = j.size() == 4;
    return r;
}

// What a file says before frames and sizes are known.
struct PendingPlacement {
    std::string owner, file;
    Placement p;
    FrameRef first, last;
    std::vector<std::pair<FrameRef, json>> keys;
    json rect;
};

struct PendingShape {
    FrameRef first, last;
    std::optional<json> rect;  // empty: none
};

}  // namespace

struct AssetPending {
    std::vector<PendingPlacement> placements;
    std::map<std::string, std::vector<PendingShape>> shapes;
    std::map<std::string, std::string> fileOf;
    std::vector<std::pair<std::string, std::string>> extended;  // class, file
};

namespace {

void readChildren(AssetPending& pend, const std::string& owner, const json& list, const std::string& file) {
    if (!list.is_array()) fail(file + ": class " + owner, "children must be a list");
    for (const auto& c : list) {
        std::string where = file + ": class " + owner;
        PendingPlacement pp;
        pp.owner = owner;
        pp.file = file;
        pp.p.name = c.value("name", "");
        if (!c.contains("class") || !c["class"].is_string()) fail(where, "a child needs a class");
        pp.p.className = c["class"].get<std::string>();
        where += " child " + (pp.p.name.empty() ? pp.p.className : pp.p.name);
        if (c.contains("frame")) {
            pp.first = pp.last = frameRef(c["frame"], where);
        } else if (c.contains("frames") && c["frames"].is_array() && c["frames"].size() == 2) {
            pp.first = frameRef(c["frames"][0], where);
            pp.last = frameRef(c["frames"][1], where);
        } else {
            fail(where, "a child needs \"frame\" or \"frames\": [first, last]");
        }
        pp.p.depth = c.value("depth", 0);
        pp.rect = c.value("rect", json::array({0, 0}));
        if (c.contains("keys"))
            for (const auto& k : c["keys"]) {
                if (!k.is_array() || k.size() != 2) fail(where, "a key is [frame, rect]");
                pp.keys.emplace_back(frameRef(k[0], where), k[1]);
            }
        pend.placements.push_back(std::move(pp));
    }
}

// "states": {"1": "red", "2": "blue"}: frame numbers of the class to the names of their states.
void readStates(ClassDef& def, const json& states, const std::string& where) {
    if (!states.is_object()) fail(where, "\"states\" maps frame numbers to state names");
    for (const auto& [key, name] : states.items()) {
        const bool digits = !key.empty() && key.size() < 6 && key.find_first_not_of("0123456789") == std::string::npos;
        const int f = digits ? std::stoi(key) : 0;
        if (!digits || f < 1 || f > def.frames)
            fail(where, "state \"" + key + "\" is not a frame of the class (1.." + std::to_string(def.frames) + ")");
        if (!name.is_string() || name.get<std::string>().empty())
            fail(where + " frame " + key, "a state needs a name");
        def.states[f] = name.get<std::string>();
    }
}

}  // namespace

void loadAssetText(AssetLibrary& lib, const std::string& text, const std::string& file) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        fail(file, std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) fail(file, "the document must be an object");
    if (!lib.pending) lib.pending = std::make_shared<AssetPending>();
    AssetPending& pend = *lib.pending;
    if (doc.contains("screen")) {
        const auto& s = doc["screen"];
        lib.screenWidth = s.value("width", lib.screenWidth);
        lib.screenHeight = s.value("height", lib.screenHeight);
        lib.fps = s.value("fps", lib.fps);
        if (lib.fps <= 0) fail(file, "fps must be positive");
    }
    if (doc.contains("root")) lib.rootClass = doc["root"].get<std::string>();
    if (doc.contains("sounds"))
        for (const auto& [name, secs] : doc["sounds"].items()) {
            if (!secs.is_number() || secs.get<double>() <= 0) fail(file + ": sound " + name, "needs a positive length");
            // Units may list a shared sound each; they must agree on its length.
            auto known = lib.sounds.find(name);
            if (known != lib.sounds.end() && known->second != secs.get<double>())
                fail(file + ": sound " + name, "is listed again with another length");
            lib.sounds[name] = secs.get<double>();
        }
    if (doc.contains("classes"))
        for (const auto& [symbol, c] : doc["classes"].items()) {
            std::string where = file + ": class " + symbol;
            if (lib.classes.count(symbol)) fail(where, "is defined twice (also in " + pend.fileOf[symbol] + ")");
            pend.fileOf[symbol] = file;
            ClassDef def;
            def.symbol = symbol;
            def.frames = c.value("frames", 1);
            if (def.frames < 1) fail(where, "needs at least one frame");
            if (c.contains("size")) {
                Rect r = rectFrom(json::array({0, 0, c["size"][0], c["size"][1]}), where, nullptr);
                def.width = r.w;
                def.height = r.h;
            }
            if (c.contains("labels"))
                for (const auto& [label, f] : c["labels"].items()) {
                    if (!f.is_number_integer()) fail(where, "label \"" + label + "\" needs a frame number");
                    def.labels[label] = f.get<int>();
                }
            if (c.contains("caption")) {
                if (!c["caption"].is_string()) fail(where, "\"caption\" must be a string");
                def.caption = c["caption"].get<std::string>();
            }
            if (c.contains("states")) readStates(def, c["states"], where);
            auto& shapes = pend.shapes[symbol];
            if (c.contains("shape")) shapes.push_back({{1, {}}, {def.frames, {}}, c["shape"]});
            if (c.contains("shapes"))
                for (const auto& s : c["shapes"]) {
                    PendingShape ps;
                    if (s.contains("frame"))
                        ps.first = ps.last = frameRef(s["frame"], where);
                    else if (s.contains("frames") && s["frames"].size() == 2) {
                        ps.first = frameRef(s["frames"][0], where);
                        ps.last = frameRef(s["frames"][1], where);
                    } else
                        fail(where, "a shape entry needs \"frame\" or \"frames\"");
                    if (!s.value("none", false)) {
                        if (!s.contains("rect")) fail(where, "a shape entry needs \"rect\" or \"none\": true");
                        ps.rect = s["rect"];
                    }
                    shapes.push_back(std::move(ps));
                }
            if (c.contains("children")) readChildren(pend, symbol, c["children"], file);
            lib.classes.emplace(symbol, std::move(def));
        }
    if (doc.contains("extend"))
        for (const auto& [symbol, c] : doc["extend"].items()) {
            pend.extended.emplace_back(symbol, file);
            if (c.contains("children")) readChildren(pend, symbol, c["children"], file);
        }
}

AssetLibrary loadAssetDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    AssetLibrary lib;
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw AssetError(dir + ": no such asset directory");
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    try {
        for (const auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            loadAssetText(lib, ss.str(), fs::relative(f, dir).string());
        }
        finishAssets(lib);
    } catch (...) {
        lib.pending.reset();
        throw;
    }
    return lib;
}

void finishAssets(AssetLibrary& lib) {
    AssetPending pend;
    if (lib.pending) pend = std::move(*lib.pending);
    lib.pending.reset();

    auto resolve = [&](const ClassDef& def, const FrameRef& ref, const std::string& where) {
        int f = ref.number;
        if (!ref.label.empty()) {
            auto lf = def.labelFrame(ref.label);
            if (!lf) fail(where, "no label \"" + ref.label + "\" in class " + def.symbol);
            f = *lf;
        }
        if (f < 1 || f > def.frames)
            fail(where, "frame " + std::to_string(f) + " is outside 1.." + std::to_string(def.frames));
        return f;
    };

    for (auto& [symbol, def] : lib.classes) {
        std::string where = pend.fileOf[symbol] + ": class " + symbol;
        def.frameLabels.assign(static_cast<size_t>(def.frames), "");
        for (const auto& [label, f] : def.labels) {
            if (f < 1 || f > def.frames)
                fail(where + " frame " + std::to_string(f), "label \"" + label + "\" lies outside the class");
            def.frameLabels[static_cast<size_t>(f - 1)] = label;
        }
        def.shapes.assign(static_cast<size_t>(def.frames), std::nullopt);
        for (const auto& s : pend.shapes[symbol]) {
            int a = resolve(def, s.first, where), b = resolve(def, s.last, where);
            std::optional<Rect> r;
            if (s.rect) r = rectFrom(*s.rect, where, nullptr);
            for (int f = a; f <= b; ++f) def.shapes[static_cast<size_t>(f - 1)] = r;
        }
    }

    for (const auto& [symbol, file] : pend.extended)
        if (!lib.find(symbol)) fail(file + ": extend " + symbol, "extends a class that does not exist");

    for (auto& pp : pend.placements) {
        auto it = lib.classes.find(pp.owner);
        std::string where = pp.file + ": class " + pp.owner;
        if (it == lib.classes.end()) fail(where, "extends a class that does not exist");
        ClassDef& owner = it->second;
        const ClassDef* child = lib.find(pp.p.className);
        std::string who = pp.p.name.empty() ? pp.p.className : pp.p.name;
        if (!child) fail(where, "child " + who + " has class " + pp.p.className + ", which does not exist");
        Placement p = pp.p;
        p.first = resolve(owner, pp.first, where + " child " + who);
        p.last = resolve(owner, pp.last, where + " child " + who);
        if (p.last < p.first) fail(where + " child " + who, "its last frame comes before its first");
        auto toRect = [&](const json& j) {
            bool sized = false;
            Rect r = rectFrom(j, where + " child " + who, &sized);
            if (!sized) {
                r.w = child->width;
                r.h = child->height;
            }
            return r;
        };
        p.keys.emplace_back(p.first, toRect(pp.rect));
        for (const auto& [ref, rj] : pp.keys) {
            int f = resolve(owner, ref, where + " child " + who);
            if (!p.covers(f)) fail(where + " child " + who + " frame " + std::to_string(f), "key outside its frames");
            p.keys.emplace_back(f, toRect(rj));
        }
        std::stable_sort(p.keys.begin(), p.keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
        owner.children.push_back(std::move(p));
    }

    for (auto& [symbol, def] : lib.classes) {
        std::stable_sort(def.children.begin(), def.children.end(), [](const Placement& a, const Placement& b) {
            return a.depth != b.depth ? a.depth < b.depth : a.first < b.first;
        });
        std::string where = pend.fileOf[symbol] + ": class " + symbol;
        for (size_t i = 0; i < def.children.size(); ++i) {
            def.children[i].index = static_cast<int>(i);
            for (size_t j = 0; j < i; ++j) {
                const Placement &a = def.children[j], &b = def.children[i];
                bool overlap = a.first <= b.last && b.first <= a.last;
                if (!overlap) continue;
                int f = std::max(a.first, b.first);
                if (!a.name.empty() && a.name == b.name)
                    fail(where + " frame " + std::to_string(f), "two placements of " + a.name + " overlap");
                if (a.depth == b.depth)
                    fail(where + " frame " + std::to_string(f),
                         "children " + (a.name.empty() ? a.className : a.name) + " and " +
                             (b.name.empty() ? b.className : b.name) + " share depth " + std::to_string(a.depth));
            }
        }
    }
    if (!lib.find(lib.rootClass)) throw AssetError("the assets have no root class " + lib.rootClass);

    // A class may not contain itself: creating it would never end.
    std::map<std::string, int> state;  // 1 visiting, 2 done
    std::function<void(const ClassDef&)> visit = [&](const ClassDef& def) {
        state[def.symbol] = 1;
        for (const auto& p : def.children) {
            int s = state[p.className];
            if (s == 1)
                fail(pend.fileOf[def.symbol] + ": class " + def.symbol + " frame " + std::to_string(p.first),
                     "child " + p.className + " contains " + def.symbol + " again");
            if (s == 0) visit(*lib.find(p.className));
        }
        state[def.symbol] = 2;
    };
    for (const auto& [symbol, def] : lib.classes)
        if (state[symbol] == 0) visit(def);
}

}  // namespace rt
