#pragma once
// The game's timelines as data: classes with frames, labels, child placements and shapes; sounds.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace rt {

// One span of frames on which a parent shows a child instance.
struct Placement {
    std::string name;        // instance name; may be empty (a child no path reaches)
    std::string className;
    int first = 1, last = 1;  // frames of the parent, inclusive
    int depth = 0;            // stacking order among siblings; higher is on top
    // Keyframes: the rectangle that the child's nominal box fills from this parent frame on.
    std::vector<std::pair<int, Rect>> keys;
    int index = 0;  // position in the parent class's placement list (identity of the span)

    bool covers(int frame) const { return frame >= first && frame <= last; }
    const Rect& rectAt(int frame) const;
};

struct ClassDef {
    std::string symbol;
    int frames = 1;
    double width = 100, height = 100;  // nominal box, mapped onto a placement's rectangle
    std::map<std::string, int> labels;
    std::vector<std::string> frameLabels;        // label per frame (index frame-1), "" where none
    std::vector<std::optional<Rect>> shapes;     // shape per frame (index frame-1)
    std::vector<Placement> children;             // sorted by depth, then by first frame
    std::string caption;                         // what the player calls it, in plain words; "" where none
    std::map<int, std::string> states;           // frame -> the state it shows ("red", "open"); most frames none

    std::optional<int> labelFrame(const std::string& label) const;
    const std::optional<Rect>& shapeAt(int frame) const { return shapes[static_cast<size_t>(frame - 1)]; }
    // The state shown on `frame`; nullptr where the frame names none.
    const std::string* stateAt(int frame) const {
        auto it = states.find(frame);
        return it == states.end() ? nullptr : &it->second;
    }
};

struct AssetPending;  // what files said before all classes are known

struct AssetLibrary {
    double screenWidth = 960, screenHeight = 640;
    double fps = 30;
    std::string rootClass = "GameRoot";
    std::map<std::string, ClassDef> classes;
    std::map<std::string, double> sounds;  // name -> duration in seconds

    const ClassDef* find(const std::string& symbol) const;

    std::shared_ptr<AssetPending> pending;  // between loadAssetText and finishAssets
};

// Reads every *.json file below `dir` (in name order) into one library. Throws AssetError.
AssetLibrary loadAssetDirectory(const std::string& dir);
// Reads one JSON document into `lib` (the file name is used in messages only).
void loadAssetText(AssetLibrary& lib, const std::string& text, const std::string& fileName);
// Checks placements against classes; fills derived tables. Throws AssetError naming class and frame.
void finishAssets(AssetLibrary& lib);

struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace rt
