#pragma once
// The game's timelines as data: classes with frames, labels, child placements and shapes; sounds.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace rt {

// What the loader accepts; docs/assets.md lists them. Anything outside fails, naming file and class.
struct AssetLimits {
    static constexpr int frames = 10'000;        // frames of one class
    static constexpr int depth = 1'000'000;      // a placement's depth lies within +-depth
    static constexpr int size = 100'000;         // a class's box and the screen, in whole pixels
    static constexpr double coordinate = 1e6;    // a rectangle's x and y within +-, its w and h up to it
    static constexpr int nesting = 100;          // levels of classes inside classes, the outer one counted
    static constexpr double soundSeconds = 3600;
    static constexpr double fps = 1000;
    static constexpr int jsonNesting = 32;                 // levels of lists and objects in a file
    static constexpr std::size_t fileBytes = 1 << 20;      // one asset file
    static constexpr int clips = 20'000;                   // clips one clip of a class holds at once
};

// One span of frames on which a parent shows a child instance.
struct Placement {
    std::string name;        // instance name; may be empty (a child no path reaches)
    std::string className;
    int first = 1, last = 1;  // frames of the parent, inclusive
    int depth = 0;            // stacking order among siblings; higher is on top
    // Keyframes: the rectangle that the child's nominal box fills from this parent frame on.
    std::vector<std::pair<int, Rect>> keys;
    int index = 0;  // position in the parent class's placement list (identity of the span)
    // What this instance says where it differs from its class's caption (the nine keys of a keypad,
    // one class, each with its digit); empty where the class's caption serves.
    std::string caption;
    // The class, once a clip of this placement has looked it up by name (the library's classes stay
    // where they are). A copied or moved placement looks it up again.
    struct Resolved {
        mutable const struct ClassDef* cls = nullptr;
        Resolved() = default;
        Resolved(const Resolved&) {}
        Resolved& operator=(const Resolved&) {
            cls = nullptr;
            return *this;
        }
    } resolved;

    bool covers(int frame) const { return frame >= first && frame <= last; }
    const Rect& rectAt(int frame) const;
};

struct ClassDef {
    std::string symbol;
    int id = -1;  // given once the class is checked, from 0 up: a runtime's tables of classes are indexed by it
    int frames = 1;
    double width = 100, height = 100;  // nominal box, mapped onto a placement's rectangle
    std::map<std::string, int> labels;
    std::vector<std::string> frameLabels;        // label per frame (index frame-1), "" where none
    std::vector<std::optional<Rect>> shapes;     // shape per frame (index frame-1)
    std::vector<Placement> children;             // sorted by depth, then by first frame
    std::string caption;                         // a few plain words saying what the clip is
    std::map<int, std::string> states;           // frame -> the state it shows ("shut", "open")
    // Its shapes take the pointer, but the look draws nothing of it or below it, so what lies beneath
    // shows through (a right-key overlay takes the taps on its key and looks like that key).
    bool seeThrough = false;

    std::optional<int> labelFrame(const std::string& label) const;
    const std::optional<Rect>& shapeAt(int frame) const { return shapes[static_cast<size_t>(frame - 1)]; }
    // The state shown on `frame`; nullptr where the frame names none.
    const std::string* stateAt(int frame) const {
        auto it = states.find(frame);
        return it == states.end() ? nullptr : &it->second;
    }
};

struct AssetPending;  // what files said before all classes are known

// The stage files of an asset directory that are read the first time one of their classes is looked up,
// as its manifest names them.
struct OnDemandFiles {
    std::string dir;
    std::map<std::string, std::string> fileOf;  // a class the core places -> the file that defines it
    std::set<std::string> unread;               // files not read yet
    std::map<std::string, std::string> fileOfClass;  // every class read so far -> its file, for messages
    std::vector<std::string> read;              // files read on demand so far, in the order read
};

struct AssetLibrary {
    double screenWidth = 960, screenHeight = 640;
    double fps = 30;
    std::string rootClass = "GameRoot";
    // Stage files add their classes when they are read; map nodes stay where they are.
    mutable std::map<std::string, ClassDef> classes;
    std::map<std::string, double> sounds;  // name -> duration in seconds

    // A class read so far; null for one of a stage file not read yet.
    const ClassDef* find(const std::string& symbol) const;
    // The class, reading its stage file first if that is not read yet. Throws AssetError when that file
    // fails to load or to check; it stays unread.
    const ClassDef* fetch(const std::string& symbol) const;
    // Reads, and checks, every stage file not read yet. Throws AssetError naming the first that fails.
    void loadAll() const;
    // True when no stage file waits to be read.
    bool complete() const { return onDemand.unread.empty(); }

    int classIds = 0;  // ClassDef::id given so far

    mutable std::shared_ptr<AssetPending> pending;  // between loadAssetText and finishAssets
    mutable OnDemandFiles onDemand;
};

// Reads the asset directory `dir` into one library. Every *.json file below it is read now, in name
// order, except the stage files that its manifest.json names: those are read when first needed
// (AssetLibrary::fetch) or all at once (AssetLibrary::loadAll). Throws AssetError.
AssetLibrary loadAssetDirectory(const std::string& dir);
// Reads one JSON document into `lib` (the file name is used in messages only).
void loadAssetText(AssetLibrary& lib, const std::string& text, const std::string& fileName);
// Checks placements against classes; fills derived tables. Throws AssetError naming class and frame.
void finishAssets(AssetLibrary& lib);

struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace rt
