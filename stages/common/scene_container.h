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
#include "stages/common/conventions.h"

namespace game {

struct SceneContainer {
    int frames = 1;                                        // the last room or view frame
    std::vector<std::string> flagsFalse{};                 // the init frame's list, set false in this order
    std::vector<std::string> flagsTrue{};                  // set true in the same step
    std::map<int, std::vector<std::string>> roomSounds{};  // frame -> sounds, in order
};

rt::Behaviour sceneContainer(const StageConventions& s, const SceneContainer& p);

}  // namespace game
