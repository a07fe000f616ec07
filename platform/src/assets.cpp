#include "platform/assets.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/files.h"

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

// A value as a message shows it: short, whatever the file holds. A list or an object shows its own
// values and stands in for the ones inside them, so no value is walked deeper than one level.
std::string shown(const json& j) {
    std::string s;
    if (!j.is_structured()) {
        s = j.dump();
    } else {
        const bool list = j.is_array();
        s = list ? "[" : "{";
        for (auto it = j.begin(); it != j.end() && s.size() <= 40; ++it) {
            if (it != j.begin()) s += ", ";
            if (!list) s += json(it.key()).dump() + ": ";
            s += it->is_array() ? "[...]" : it->is_object() ? "{...}" : it->dump();
        }
        s += list ? "]" : "}";
    }
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

std::string range(double lo, double hi) {
    auto text = [](double v) {
        std::ostringstream o;
        o << std::setprecision(12) << v;
        return o.str();
    };
    return " from " + text(lo) + " to " + text(hi);
}

// A whole number from `lo` to `hi`: a fraction, a string or a number out of range fails, naming `what`.
int wholeNumber(const json& j, int lo, int hi, const std::string& where, const std::string& what) {
    bool ok = j.is_number_integer() &&
              (j.is_number_unsigned() ? hi >= 0 && j.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                      : j.get<std::int64_t>() <= hi) &&
              j.get<std::int64_t>() >= lo;
    if (!ok) fail(where, what + " must be a whole number" + range(lo, hi) + ", not " + shown(j));
    return static_cast<int>(j.get<std::int64_t>());
}

double realNumber(const json& j, double lo, double hi, const std::string& where, const std::string& what) {
    if (!j.is_number() || !(j.get<double>() >= lo && j.get<double>() <= hi))
        fail(where, what + " must be a number" + range(lo, hi) + ", not " + shown(j));
    return j.get<double>();
}

const json& objectAt(const json& j, const std::string& where, const std::string& what) {
    if (!j.is_object()) fail(where, what + " must be an object, not " + shown(j));
    return j;
}

const json& listAt(const json& j, const std::string& where, const std::string& what) {
    if (!j.is_array()) fail(where, what + " must be a list, not " + shown(j));
    return j;
}

std::string textAt(const json& j, const std::string& where, const std::string& what) {
    if (!j.is_string()) fail(where, what + " must be a string, not " + shown(j));
    return j.get<std::string>();
}

// The frame a state belongs to, which the key of "states" names: a whole number within the class.
int stateFrame(const std::string& key, int frames, const std::string& where) {
    int f = 0;
    const char* end = key.data() + key.size();
    auto [stop, err] = std::from_chars(key.data(), end, f);
    if (err != std::errc() || stop != end || f < 1 || f > frames)
        fail(where, "state " + shown(json(key)) + " must name a frame" + range(1, frames));
    return f;
}

// Placements and shapes may name frames by number or by label; labels resolve once all files are read.
struct FrameRef {
    int number = 0;
    std::string label;
};

FrameRef frameRef(const json& j, const std::string& where) {
    if (j.is_string()) return {0, j.get<std::string>()};
    if (!j.is_number_integer()) fail(where, "a frame must be a whole number or a label, not " + shown(j));
    return {wholeNumber(j, 1, AssetLimits::frames, where, "frame"), {}};
}

// "frame": F, or "frames": [first, last].
std::pair<FrameRef, FrameRef> frameSpan(const json& entry, const std::string& where, const std::string& what) {
    if (entry.contains("frame")) {
        FrameRef f = frameRef(entry["frame"], where);
        return {f, f};
    }
    if (!entry.contains("frames") || !entry["frames"].is_array() || entry["frames"].size() != 2)
        fail(where, what + " needs \"frame\" or \"frames\": [first, last]");
    return {frameRef(entry["frames"][0], where), frameRef(entry["frames"][1], where)};
}

Rect rectFrom(const json& j, const std::string& where, bool* sized) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 4)) fail(where, "a rectangle is [x, y, w, h] or [x, y], not " + shown(j));
    const double c = AssetLimits::coordinate;
    Rect r{realNumber(j[0], -c, c, where, "a rectangle's x"), realNumber(j[1], -c, c, where, "a rectangle's y"), 0, 0};
    if (j.size() == 4) {
        r.w = realNumber(j[2], 0, c, where, "a rectangle's width");
        r.h = realNumber(j[3], 0, c, where, "a rectangle's height");
    }
    if (sized) *sized = j.size() == 4;
    return r;
}

// A placement's rectangle; [x, y] takes the size of the child's class, known once all files are read.
struct SizedRect {
    Rect r;
    bool sized = false;
};

SizedRect sizedRect(const json& j, const std::string& where) {
    SizedRect s;
    s.r = rectFrom(j, where, &s.sized);
    return s;
}

// What a file says before frames and sizes are known.
struct PendingPlacement {
    std::string owner, file;
    Placement p;
    FrameRef first, last;
    std::vector<std::pair<FrameRef, SizedRect>> keys;
    SizedRect rect;
};

struct PendingShape {
    FrameRef first, last;
    std::optional<Rect> rect;  // empty: none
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
    for (const auto& c : listAt(list, file + ": class " + owner, "children")) {
        std::string where = file + ": class " + owner;
        objectAt(c, where, "a child");
        PendingPlacement pp;
        pp.owner = owner;
        pp.file = file;
        if (c.contains("name")) pp.p.name = textAt(c["name"], where, "a child's name");
        if (!c.contains("class")) fail(where + (pp.p.name.empty() ? "" : " child " + pp.p.name), "a child needs a class");
        pp.p.className = textAt(c["class"], where, "a child's class");
        where += " child " + (pp.p.name.empty() ? pp.p.className : pp.p.name);
        std::tie(pp.first, pp.last) = frameSpan(c, where, "a child");
        if (c.contains("caption")) pp.p.caption = textAt(c["caption"], where, "a child's caption");
        if (c.contains("depth")) pp.p.depth = wholeNumber(c["depth"], -AssetLimits::depth, AssetLimits::depth, where, "depth");
        if (c.contains("rect")) pp.rect = sizedRect(c["rect"], where);
        if (c.contains("keys"))
            for (const auto& k : listAt(c["keys"], where, "keys")) {
                if (!k.is_array() || k.size() != 2) fail(where, "a key is [frame, rect], not " + shown(k));
                pp.keys.emplace_back(frameRef(k[0], where), sizedRect(k[1], where));
            }
        pend.placements.push_back(std::move(pp));
    }
}

}  // namespace

namespace {

// Whether lists and objects in a JSON text nest deeper than `limit`, found from its brackets outside
// strings without building anything. Up to where a text stops being valid JSON, this is the nesting
// the parser builds.
bool nestsDeeper(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

// Nesting is bounded before the text is parsed, so that no deep document reaches a walk that could
// overflow the stack; any fault of the JSON library comes out naming the file.
json parseDocument(const std::string& text, const std::string& file) {
    if (nestsDeeper(text, AssetLimits::jsonNesting))
        fail(file, "values nest more than " + std::to_string(AssetLimits::jsonNesting) + " levels deep");
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        fail(file, std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) fail(file, "the document must be an object");
    return doc;
}

// An asset file is read as a regular file of a bounded size (a link to one will do); anything else in
// its place fails with what it is, and no read blocks.
std::string readFile(const std::filesystem::path& path, const std::string& file) {
    const SmallFile read = readSmallFile(path, {.maxBytes = AssetLimits::fileBytes, .followSymlink = true});
    if (read.outcome == SmallFile::Missing) fail(file, "no such file");
    if (read.outcome == SmallFile::Refused) fail(file, read.reason);
    return read.text;
}

void readDocument(AssetLibrary& lib, const json& doc, const std::string& file);
void readValues(AssetLibrary& lib, const json& doc, const std::string& file);

}  // namespace

void loadAssetText(AssetLibrary& lib, const std::string& text, const std::string& file) {
    readDocument(lib, parseDocument(text, file), file);
}

namespace {

// The library's own faults while a document is read (a value of a type the checks did not foresee)
// name the file like every other error.
void readDocument(AssetLibrary& lib, const json& doc, const std::string& file) {
    try {
        readValues(lib, doc, file);
    } catch (const json::exception& e) {
        fail(file, e.what());
    }
}

}  // namespace

namespace {

void readValues(AssetLibrary& lib, const json& doc, const std::string& file) {
    if (!lib.pending) lib.pending = std::make_shared<AssetPending>();
    AssetPending& pend = *lib.pending;
    if (doc.contains("screen")) {
        const auto& s = objectAt(doc["screen"], file, "\"screen\"");
        const std::string where = file + ": screen";
        if (s.contains("width")) lib.screenWidth = wholeNumber(s["width"], 1, AssetLimits::size, where, "width");
        if (s.contains("height")) lib.screenHeight = wholeNumber(s["height"], 1, AssetLimits::size, where, "height");
        if (s.contains("fps")) {
            lib.fps = realNumber(s["fps"], 0, AssetLimits::fps, where, "fps");
            if (lib.fps <= 0) fail(file, "fps must be positive");
        }
    }
    if (doc.contains("root")) lib.rootClass = textAt(doc["root"], file, "\"root\"");
    if (doc.contains("sounds"))
        for (const auto& [name, secs] : objectAt(doc["sounds"], file, "\"sounds\"").items()) {
            if (!secs.is_number() || !(secs.get<double>() > 0 && secs.get<double>() <= AssetLimits::soundSeconds))
                fail(file + ": sound " + name, "needs a positive length of at most " +
                                                   std::to_string(static_cast<int>(AssetLimits::soundSeconds)) +
                                                   " seconds, not " + shown(secs));
            // Units may list a shared sound each; they must agree on its length.
            auto known = lib.sounds.find(name);
            if (known != lib.sounds.end() && known->second != secs.get<double>())
                fail(file + ": sound " + name, "is listed again with another length");
            lib.sounds[name] = secs.get<double>();
        }
    if (doc.contains("classes"))
        for (const auto& [symbol, c] : objectAt(doc["classes"], file, "\"classes\"").items()) {
            std::string where = file + ": class " + symbol;
            if (lib.classes.count(symbol)) {
                auto earlier = pend.fileOf.count(symbol) ? pend.fileOf[symbol] : lib.onDemand.fileOfClass[symbol];
                fail(where, "is defined twice (also in " + earlier + ")");
            }
            objectAt(c, where, "a class");
            pend.fileOf[symbol] = file;
            ClassDef def;
            def.symbol = symbol;
            if (c.contains("frames")) def.frames = wholeNumber(c["frames"], 1, AssetLimits::frames, where, "the frame count");
            if (c.contains("size")) {
                const json& size = c["size"];
                if (!size.is_array() || size.size() != 2) fail(where, "a size is [width, height], not " + shown(size));
                def.width = wholeNumber(size[0], 1, AssetLimits::size, where, "the width");
                def.height = wholeNumber(size[1], 1, AssetLimits::size, where, "the height");
            }
            if (c.contains("labels"))
                for (const auto& [label, f] : objectAt(c["labels"], where, "\"labels\"").items())
                    def.labels[label] = wholeNumber(f, 1, AssetLimits::frames, where, "the frame of label \"" + label + "\"");
            if (c.contains("shape")) pend.shapes[symbol].push_back({{1, {}}, {def.frames, {}}, rectFrom(c["shape"], where, nullptr)});
            if (c.contains("shapes"))
                for (const auto& s : listAt(c["shapes"], where, "\"shapes\"")) {
                    objectAt(s, where, "a shape entry");
                    PendingShape ps;
                    std::tie(ps.first, ps.last) = frameSpan(s, where, "a shape entry");
                    bool none = false;
                    if (s.contains("none")) {
                        if (!s["none"].is_boolean()) fail(where, "\"none\" must be true or false, not " + shown(s["none"]));
                        none = s["none"].get<bool>();
                    }
                    if (!none) {
                        if (!s.contains("rect")) fail(where, "a shape entry needs \"rect\" or \"none\": true");
                        ps.rect = rectFrom(s["rect"], where, nullptr);
                    }
                    pend.shapes[symbol].push_back(std::move(ps));
                }
            if (c.contains("caption")) def.caption = textAt(c["caption"], where, "the caption");
            if (c.contains("see through")) {
                if (!c["see through"].is_boolean()) fail(where, "\"see through\" must be true or false, not " + shown(c["see through"]));
                def.seeThrough = c["see through"].get<bool>();
            }
            if (c.contains("states"))
                for (const auto& [frame, name] : objectAt(c["states"], where, "\"states\"").items()) {
                    const int f = stateFrame(frame, def.frames, where);
                    std::string state = textAt(name, where + " frame " + frame, "the state");
                    if (state.empty()) fail(where + " frame " + frame, "a state needs a name");
                    def.states[f] = std::move(state);
                }
            if (c.contains("children")) readChildren(pend, symbol, c["children"], file);
            lib.classes.emplace(symbol, std::move(def));
        }
    if (doc.contains("extend"))
        for (const auto& [symbol, c] : objectAt(doc["extend"], file, "\"extend\"").items()) {
            pend.extended.emplace_back(symbol, file);
            objectAt(c, file + ": extend " + symbol, "an extension");
            if (c.contains("children")) readChildren(pend, symbol, c["children"], file);
        }
}

constexpr const char* kManifest = "manifest.json";

// The manifest names each stage file with the classes of it that the core places:
// {"on demand": {"stages/stage09.json": ["scene09_1908"]}}.
void readManifest(AssetLibrary& lib, const std::filesystem::path& dir) {
    const std::string where = kManifest;
    json doc = parseDocument(readFile(dir / kManifest, where), where);
    if (!doc.contains("on demand") || !doc["on demand"].is_object())
        fail(where, "needs \"on demand\": {file: [classes]}");
    lib.onDemand.dir = dir.string();
    for (const auto& [file, classes] : doc["on demand"].items()) {
        if (!classes.is_array()) fail(where + ": " + file, "names a list of classes");
        const SmallFile stage = checkSmallFile(dir / file, {.maxBytes = AssetLimits::fileBytes, .followSymlink = true});
        if (stage.outcome == SmallFile::Missing) fail(where + ": " + file, "no such file");
        if (stage.outcome == SmallFile::Refused) fail(where + ": " + file, stage.reason);
        lib.onDemand.unread.insert(file);
        for (const auto& c : classes) {
            if (!c.is_string()) fail(where + ": " + file, "a class is named by a string");
            auto [it, fresh] = lib.onDemand.fileOf.emplace(c.get<std::string>(), file);
            if (!fresh) fail(where + ": " + file, "class " + it->first + " is named for " + it->second + " too");
        }
    }
}

// One stage file: its classes join the library, checked against it; on a failure none of them stays.
void readOnDemand(AssetLibrary& lib, const std::string& file) {
    std::vector<std::string> fresh;  // the classes this file adds, to take out again if it fails
    try {
        json doc = parseDocument(readFile(std::filesystem::path(lib.onDemand.dir) / file, file), file);
        for (const auto& [key, value] : doc.items())
            if (key != "classes")
                fail(file, "a stage file read on demand holds only \"classes\", not \"" + key + "\"");
        if (doc.contains("classes") && doc["classes"].is_object())
            for (const auto& [symbol, c] : doc["classes"].items())
                if (!lib.classes.count(symbol)) fresh.push_back(symbol);
        readDocument(lib, doc, file);
        finishAssets(lib);
        for (const auto& [symbol, f] : lib.onDemand.fileOf)
            if (f == file && !lib.find(symbol))
                fail(std::string(kManifest) + ": " + file, "names class " + symbol + ", which the file does not define");
    } catch (...) {
        lib.pending.reset();
        for (const auto& symbol : fresh) {
            auto gone = lib.classes.find(symbol);
            if (gone == lib.classes.end()) continue;
            for (auto& [other, def] : lib.classes)
                for (const Placement& p : def.children)
                    if (p.resolved.cls == &gone->second) p.resolved.cls = nullptr;
            lib.classes.erase(gone);
            lib.onDemand.fileOfClass.erase(symbol);
        }
        throw;
    }
    lib.onDemand.read.push_back(file);  // before the erase: `file` may be the entry of `unread` itself
    lib.onDemand.unread.erase(file);
}

}  // namespace

AssetLibrary loadAssetDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    AssetLibrary lib;
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw AssetError(dir + ": no such asset directory");
    if (fs::symlink_status(fs::path(dir) / kManifest, ec).type() != fs::file_type::not_found) readManifest(lib, dir);
    // Every *.json entry is an asset file, whatever stands there: one that is not a regular file fails
    // when it is read, rather than being passed over.
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.path().extension() != ".json") continue;
        // By name below the directory: a link is named as itself, never as what it leads to.
        std::string rel = e.path().lexically_relative(dir).generic_string();
        if (rel != kManifest && !lib.onDemand.unread.count(rel)) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    try {
        for (const auto& f : files) {
            const std::string rel = f.lexically_relative(dir).generic_string();
            loadAssetText(lib, readFile(f, rel), rel);
        }
        finishAssets(lib);
    } catch (...) {
        lib.pending.reset();
        throw;
    }
    return lib;
}

namespace {

// Placements of one instance name, and placements at one depth, may not share a frame. In an order by
// what they share and then by first frame, a placement overlaps an earlier one of its group exactly
// when it starts before the furthest end so far: n log n in the children of a class.
void checkOverlaps(const ClassDef& def, const std::string& where) {
    if (def.children.size() < 2) return;
    auto who = [](const Placement& p) { return p.name.empty() ? p.className : p.name; };
    auto frameOf = [&](const Placement& b) { return where + " frame " + std::to_string(b.first); };
    auto scan = [](const std::vector<const Placement*>& order, auto sameGroup, auto report) {
        const Placement* reach = nullptr;  // the placement of the group that ends last so far
        for (const Placement* p : order) {
            bool same = reach && sameGroup(*reach, *p);
            if (same && p->first <= reach->last) report(*reach, *p);
            if (!same || p->last > reach->last) reach = p;
        }
    };

    // Only names placed more than once need an order (most are placed once).
    std::unordered_map<std::string_view, int> placed;
    placed.reserve(def.children.size());
    for (const auto& p : def.children)
        if (!p.name.empty()) ++placed[p.name];
    std::vector<const Placement*> order;
    for (const auto& p : def.children)
        if (!p.name.empty() && placed[p.name] > 1) order.push_back(&p);
    std::sort(order.begin(), order.end(), [](const Placement* a, const Placement* b) {
        if (int c = a->name.compare(b->name)) return c < 0;
        return a->first != b->first ? a->first < b->first : a->index < b->index;
    });
    scan(order, [](const Placement& a, const Placement& b) { return a.name == b.name; },
         [&](const Placement& a, const Placement& b) { fail(frameOf(b), "two placements of " + a.name + " overlap"); });

    // The children are kept in order of depth and then of first frame already.
    order.clear();
    for (const auto& p : def.children) order.push_back(&p);
    scan(order, [](const Placement& a, const Placement& b) { return a.depth == b.depth; },
         [&](const Placement& a, const Placement& b) {
             fail(frameOf(b), "children " + who(a) + " and " + who(b) + " share depth " + std::to_string(a.depth));
         });
}

// A class may not contain itself (creating it would never end), nor nest deeper than the limit (the
// runtime builds a clip's children inside it). One walk with a stack of its own, whatever the data. A
// class not read yet is left out until its file is read; then the classes of that file (`batch`) come
// first and the walk goes on over the rest, whose nesting the new classes may have deepened.
void checkNesting(const AssetLibrary& lib, const std::vector<ClassDef*>& batch) {
    struct Visit {
        const ClassDef* def;
        size_t next = 0;  // the child placement to look at next
    };
    enum : int { Visiting = -1 };
    std::map<const ClassDef*, int> levels;  // done: the levels of classes it holds, itself counted
    auto walk = [&](const ClassDef& top) {
        if (levels.count(&top)) return;
        std::vector<Visit> stack{{&top}};
        levels[&top] = Visiting;
        while (!stack.empty()) {
            Visit& v = stack.back();
            auto where = [&] {
                auto file = lib.onDemand.fileOfClass.find(v.def->symbol);
                return (file == lib.onDemand.fileOfClass.end() ? "" : file->second) + ": class " + v.def->symbol;
            };
            if (v.next < v.def->children.size()) {
                const Placement& p = v.def->children[v.next++];
                const ClassDef* child = lib.find(p.className);
                if (!child) continue;  // of a stage file not read yet
                auto seen = levels.find(child);
                if (seen == levels.end()) {
                    levels[child] = Visiting;
                    stack.push_back({child});
                } else if (seen->second == Visiting) {
                    fail(where() + " frame " + std::to_string(p.first),
                         "child " + p.className + " contains " + v.def->symbol + " again");
                }
                continue;
            }
            int deepest = 0;
            const Placement* through = nullptr;
            for (const auto& p : v.def->children) {
                const ClassDef* child = lib.find(p.className);
                int l = child ? levels[child] : 0;
                if (l > deepest) deepest = l, through = &p;
            }
            if (deepest + 1 > AssetLimits::nesting)
                fail(where() + " frame " + std::to_string(through->first),
                     "classes nest more than " + std::to_string(AssetLimits::nesting) + " levels deep through child " +
                         (through->name.empty() ? through->className : through->name));
            levels[v.def] = deepest + 1;
            stack.pop_back();
        }
    };
    for (const ClassDef* def : batch) walk(*def);
    for (const auto& [symbol, def] : lib.classes) walk(def);
}

// The most clips that one clip of a class holds at once, itself counted: on each of its frames, what
// the placements covering that frame hold. A class of a stage file not read yet counts as one clip.
// A class over the limit is refused, so that a small file cannot build a tree that fills the memory;
// counts stop just past the limit, so that they never overflow.
void checkClips(const AssetLibrary& lib, const std::vector<ClassDef*>& batch) {
    constexpr std::int64_t over = AssetLimits::clips + 1;
    std::map<const ClassDef*, std::int64_t> peaks;
    // Recursion is bounded: the nesting check has passed.
    std::function<std::int64_t(const ClassDef&)> peak = [&](const ClassDef& def) -> std::int64_t {
        if (auto it = peaks.find(&def); it != peaks.end()) return it->second;
        std::vector<std::pair<int, std::int64_t>> changes;  // frame, clips that begin (+) or end (-) there
        for (const Placement& p : def.children) {
            const ClassDef* child = lib.find(p.className);
            const std::int64_t n = child ? peak(*child) : 1;
            changes.emplace_back(p.first, n);
            changes.emplace_back(p.last + 1, -n);
        }
        std::sort(changes.begin(), changes.end());
        std::int64_t now = 0, most = 0;
        for (size_t i = 0; i < changes.size(); ++i) {
            now += changes[i].second;
            if (i + 1 == changes.size() || changes[i + 1].first != changes[i].first) most = std::max(most, now);
        }
        return peaks[&def] = std::min(over, 1 + most);
    };
    for (const ClassDef* def : batch) peak(*def);
    // The class named is the innermost one over the limit, where the file went wrong.
    for (const ClassDef* def : batch) {
        if (peaks[def] < over) continue;
        bool inner = std::none_of(def->children.begin(), def->children.end(), [&](const Placement& p) {
            const ClassDef* child = lib.find(p.className);
            return child && peaks[child] >= over;
        });
        if (!inner) continue;
        auto file = lib.onDemand.fileOfClass.find(def->symbol);
        fail((file == lib.onDemand.fileOfClass.end() ? "" : file->second) + ": class " + def->symbol,
             "builds more than " + std::to_string(AssetLimits::clips) + " clips at once");
    }
}

}  // namespace

const ClassDef* AssetLibrary::fetch(const std::string& symbol) const {
    if (const ClassDef* def = find(symbol)) return def;
    auto it = onDemand.fileOf.find(symbol);
    if (it == onDemand.fileOf.end() || !onDemand.unread.count(it->second)) return nullptr;
    // Only the mutable parts change: a stage file holds classes and nothing else.
    readOnDemand(const_cast<AssetLibrary&>(*this), it->second);
    return find(symbol);
}

void AssetLibrary::loadAll() const {
    while (!onDemand.unread.empty()) readOnDemand(const_cast<AssetLibrary&>(*this), *onDemand.unread.begin());
}

void finishAssets(AssetLibrary& lib) {
    AssetPending pend;
    if (lib.pending) pend = std::move(*lib.pending);
    lib.pending.reset();

    // `where` makes the message's place only when there is an error to report.
    auto resolve = [&](const ClassDef& def, const FrameRef& ref, const auto& where) {
        int f = ref.number;
        if (!ref.label.empty()) {
            auto lf = def.labelFrame(ref.label);
            if (!lf) fail(where(), "no label \"" + ref.label + "\" in class " + def.symbol);
            f = *lf;
        }
        if (f < 1 || f > def.frames)
            fail(where(), "frame " + std::to_string(f) + " is outside 1.." + std::to_string(def.frames));
        return f;
    };

    // The classes read since the last finish: a directory's core, or one stage file.
    std::vector<ClassDef*> batch;
    for (const auto& [symbol, file] : pend.fileOf) batch.push_back(&lib.classes.at(symbol));

    for (ClassDef* d : batch) {
        ClassDef& def = *d;
        const std::string& symbol = def.symbol;
        std::string where = pend.fileOf[symbol] + ": class " + symbol;
        def.frameLabels.assign(static_cast<size_t>(def.frames), "");
        for (const auto& [label, f] : def.labels) {
            if (f < 1 || f > def.frames)
                fail(where + " frame " + std::to_string(f), "label \"" + label + "\" lies outside the class");
            def.frameLabels[static_cast<size_t>(f - 1)] = label;
        }
        def.shapes.assign(static_cast<size_t>(def.frames), std::nullopt);
        auto shapes = pend.shapes.find(symbol);
        if (shapes == pend.shapes.end()) continue;
        for (const auto& s : shapes->second) {
            auto here = [&] { return where; };
            int a = resolve(def, s.first, here), b = resolve(def, s.last, here);
            for (int f = a; f <= b; ++f) def.shapes[static_cast<size_t>(f - 1)] = s.rect;
        }
    }

    for (const auto& [symbol, file] : pend.extended)
        if (!lib.find(symbol)) fail(file + ": extend " + symbol, "extends a class that does not exist");

    for (auto& pp : pend.placements) {
        auto it = lib.classes.find(pp.owner);
        auto owned = [&] { return pp.file + ": class " + pp.owner; };
        if (it == lib.classes.end()) fail(owned(), "extends a class that does not exist");
        ClassDef& owner = it->second;
        Placement p = std::move(pp.p);
        const ClassDef* child = lib.find(p.className);
        auto who = [&] { return p.name.empty() ? p.className : p.name; };
        // A class of a stage file that is read when first needed: its size is not known yet.
        const bool onDemand = !child && lib.onDemand.fileOf.count(p.className);
        if (!child && !onDemand)
            fail(owned(), "child " + who() + " has class " + p.className + ", which does not exist");
        auto where = [&] { return owned() + " child " + who(); };
        p.first = resolve(owner, pp.first, where);
        p.last = resolve(owner, pp.last, where);
        if (p.last < p.first) fail(where(), "its last frame comes before its first");
        auto toRect = [&](const SizedRect& s) {
            Rect r = s.r;
            if (!s.sized && onDemand)
                fail(where(), "class " + p.className + " is read on demand: place it with [x, y, w, h]");
            if (!s.sized) {
                r.w = child->width;
                r.h = child->height;
            }
            return r;
        };
        p.keys.emplace_back(p.first, toRect(pp.rect));
        for (const auto& [ref, sr] : pp.keys) {
            int f = resolve(owner, ref, where);
            if (!p.covers(f)) fail(where() + " frame " + std::to_string(f), "key outside its frames");
            p.keys.emplace_back(f, toRect(sr));
        }
        std::stable_sort(p.keys.begin(), p.keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
        owner.children.push_back(std::move(p));
    }

    for (ClassDef* d : batch) {
        ClassDef& def = *d;
        auto byDepth = [](const Placement& a, const Placement& b) {
            return a.depth != b.depth ? a.depth < b.depth : a.first < b.first;
        };
        if (!std::is_sorted(def.children.begin(), def.children.end(), byDepth))
            std::stable_sort(def.children.begin(), def.children.end(), byDepth);
        for (size_t i = 0; i < def.children.size(); ++i) def.children[i].index = static_cast<int>(i);
        checkOverlaps(def, pend.fileOf[def.symbol] + ": class " + def.symbol);
    }
    if (!lib.find(lib.rootClass)) throw AssetError("the assets have no root class " + lib.rootClass);
    for (const auto& [symbol, file] : pend.fileOf) lib.onDemand.fileOfClass[symbol] = file;
    checkNesting(lib, batch);
    checkClips(lib, batch);
    // Every placement whose class is known now looks it up once here rather than as its first clip is made.
    for (auto& [symbol, def] : lib.classes)
        for (const Placement& p : def.children)
            if (!p.resolved.cls) p.resolved.cls = lib.find(p.className);
    for (ClassDef* d : batch) d->id = lib.classIds++;
}

}  // namespace rt
