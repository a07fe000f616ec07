#pragma once
// A fixture stage of the container-flag kind: GameRoot's frame 2 shows the scene container `scene`,
// whose init frame has played on into its first room once the stage has started.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "test_game.h"

namespace testing_game {

// An icon of such a stage: its instance in the inventory's objects and its class.
struct FixtureIcon {
    std::string name, cls;
    int frames = 2;  // a counter icon has more, its hit area on all from frame 2; 0: its class is among
                     // the caller's `classes`
};

// The assets of such a stage: the container `ctr` (two frames) holds the room holder `holder` and the
// stage inventory `inv` with its flash `circleflash`, whose objects hold `icons` (each icon's class is
// defined here, with its `playnowbutton` from frame 2 on). `classes` defines the holder and the rest;
// `sounds` lists the sounds besides those of the init frame and the inventory.
inline std::string containerStageJson(const std::string& sounds, const std::vector<FixtureIcon>& icons,
                                      const std::string& classes) {
    std::string objects, iconClasses;
    std::vector<std::string> defined;
    int depth = 0;
    for (const auto& [name, cls, frames] : icons) {
        objects += std::string(objects.empty() ? "" : ",\n") + R"(    {"name": ")" + name + R"(", "class": ")" + cls +
                   R"(", "frame": 1, "depth": )" + std::to_string(++depth) + "}";
        if (frames == 0 || std::find(defined.begin(), defined.end(), cls) != defined.end()) continue;
        defined.push_back(cls);
        iconClasses += "  \"" + cls + R"(": {"frames": )" + std::to_string(frames) +
                       R"(, "children": [{"name": "playnowbutton", "class": "hit", "frames": [2, )" +
                       std::to_string(frames) + R"(], "depth": 1}]},
)";
    }
    return R"({
 "sounds": {"gong": 1, "pop": 0.2)" + std::string(sounds.empty() ? "" : ", ") + sounds + R"(},
 "classes": {
  "hit": {"size": [10, 10], "shape": [0, 0, 10, 10]},
  "GameRoot": {"frames": 2, "children": [{"name": "scene", "class": "ctr", "frame": 2, "depth": 1}]},
  "ctr": {"frames": 2, "children": [
    {"name": "scene1", "class": "holder", "frames": [1, 2], "depth": 1},
    {"name": "inventoryg", "class": "inv", "frames": [1, 2], "depth": 2}]},
  "inv": {"frames": 3, "children": [
    {"name": "objects", "class": "obj", "frames": [1, 3], "depth": 1},
    {"name": "circleflash", "class": "flash", "frames": [1, 3], "depth": 2},
    {"name": "playnowbutton", "class": "hit", "frame": 1, "depth": 3},
    {"name": "playnowbutton2", "class": "hit", "frames": [2, 3], "depth": 4}]},
  "flash": {"frames": 12},
  "obj": {"children": [
)" + objects + R"(]},
)" + iconClasses + classes + R"(
 }
})";
}

struct ContainerStage : TestGame {
    using TestGame::TestGame;
    void start() {
        TestGame::start();
        root().gotoAndStop(2);
        ticks(2);
    }
    rt::Clip& ctr() { return root().at("scene"); }
    rt::Clip& at(const std::string& path) { return ctr().at(path); }
    int frame(const std::string& path) { return at(path).frame(); }
    // The container to a view, as the view's opener sends it there.
    void open(const std::string& view) {
        runtime->perform([&](rt::Clip&) { ctr().gotoAndStop(view); });
    }
};

}  // namespace testing_game
