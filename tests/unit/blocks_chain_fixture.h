#pragma once
// A one-room stage for the room-object mechanics: GameRoot > box (scene container) > scene1 (room
// holder) with the objects under test, and an inventory `inventoryg` whose `objects` holds two icons
// and a counter icon. The inventory's frame 1 clears the held-item flags, as a stage inventory does.
#include <string>

#include "platform/clip.h"
#include "stages/common/conventions.h"
#include "stages/common/stage_reach.h"
#include "test_game.h"

namespace chain_fixture {

// The fixture keeps its flags and its guard on GameRoot, as stages 1 to 4 do.
inline constexpr game::StageConventions kStage = game::kFlagsOnGameRoot.stage(1);

// `classes`: extra class definitions (JSON members); `room`: placements in scene1 (JSON array items).
inline std::string stageJson(const std::string& classes, const std::string& room) {
    return R"({
 "sounds": {"branch": 1, "swordswing": 1, "fallin": 1, "splat": 1, "gravel": 1, "eggcrack": 1,
            "screw": 1, "lever": 1, "unlock": 1, "rubbingrock": 1, "opendrawer": 1},
 "classes": {
  "hitarea": {"shape": [0, 0, 100, 100]},
  "GameRoot": {"children": [{"name": "box", "class": "box", "frame": 1, "depth": 1, "rect": [0, 0]}]},
  "box": {"children": [
    {"name": "scene1", "class": "holder", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "inventoryg", "class": "bag", "frame": 1, "depth": 2, "rect": [0, 540]}]},
  "bag": {"frames": 3, "children": [
    {"name": "objects", "class": "shelf", "frames": [1, 3], "depth": 1, "rect": [0, 0]},
    {"name": "circleflash", "class": "flash", "frames": [1, 3], "depth": 2, "rect": [800, 0]}]},
  "shelf": {"children": [
    {"name": "tool", "class": "icon", "frame": 1, "depth": 1, "rect": [0, 0]},
    {"name": "item", "class": "icon", "frame": 1, "depth": 2, "rect": [100, 0]},
    {"name": "gift", "class": "icon", "frame": 1, "depth": 3, "rect": [200, 0]},
    {"name": "counter", "class": "counter", "frame": 1, "depth": 4, "rect": [300, 0]}]},
  "icon": {"frames": 2},
  "counter": {"frames": 13},
  "flash": {"frames": 10},
  "holder": {"size": [960, 640], "children": [)" + room + R"(]})" + (classes.empty() ? "" : ",\n") + classes +
           R"(
 }
})";
}

// The fixture's own scene container and inventory: frame 1 clears the held-item flags; icons, counter and
// flash stop.
inline void bindStage(rt::Registry& r) {
    r.bind("box", rt::Behaviour{}.role(game::kSceneContainer));
    rt::Behaviour bag = testing_game::stopping(3);
    bag.frames[1] = [](rt::Clip& c) {
        c.stop();
        for (const char* f : {"toolup", "itemup", "giftup"}) c.up(2).set(f, false);
    };
    r.bind("bag", bag);
    r.bind("icon", testing_game::stopping(2));
    rt::Behaviour counter = testing_game::stopping(13);
    counter.frames[11] = [](rt::Clip& c) {
        c.stop();
        c.up(4).set("bonesdone", true);
    };
    r.bind("counter", counter);
    r.bind("flash", testing_game::stopping());
}

// The fixture stage with the room and classes a test gives; the test binds its own classes before start().
struct Room : testing_game::TestGame {
    Room(const std::string& classes, const std::string& room) : TestGame(stageJson(classes, room), bindStage) {}
    // Starts the game with every held-item flag false and the click guard open.
    rt::Runtime& start() {
        rt::Runtime& rt = TestGame::start();
        for (const char* f : {"busy", "objectup"}) root().set(f, false);
        return rt;
    }
};

}  // namespace chain_fixture
