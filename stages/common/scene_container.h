#pragma once
// The scene container: one per stage, GameRoot's child on the stage frame, holding the room holder
// `scene1`, the stage inventory `inventoryg` and the close-up panels; each frame is a room or a view,
// stopped, that plays its sounds on every arrival. A stage that keeps its flags on the container
// starts with an init frame instead: it opens the guard the container keeps, plays `gong`, sets the
// stage's flags and plays into frame 2, the first room, so every visit starts alike.
#include <map>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "stages/common/container_run.h"
#include "stages/common/conventions.h"

namespace game {

// A room frame that passes on: on entering it, while `flag` is true, the container goes to `label` and
// stops there (a dark room shown lit once its light is on).
struct RoomRedirect {
    std::string flag{};
    std::string label{};
};

struct SceneContainer {
    int frames = 1;                                        // the last room or view frame
    std::vector<std::string> flagsFalse{};                 // the init frame's list, set false in this order
    std::vector<std::string> flagsTrue{};                  // set true in the same step
    std::map<int, std::vector<std::string>> roomSounds{};  // frame -> sounds, in order
    std::map<int, RoomRedirect> redirects{};               // frame -> where it passes on to, after its sounds
    std::map<int, std::vector<Drive>> drives{};            // frame -> clips it sends (a view's panel to the
                                                           // page of that view), after its sounds
    bool showsPointer = false;                             // the init frame also shows the pointer
};

rt::Behaviour sceneContainer(const StageConventions& s, const SceneContainer& p);

}  // namespace game
