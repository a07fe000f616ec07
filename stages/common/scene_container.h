#pragma once
// The scene container of stages 1 to 4: one room per frame. Every room frame stops and plays its
// sounds once, on every arrival; the stage's flags live on GameRoot, not here.
#include <map>
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace game {

struct SceneContainer {
    int rooms = 1;                                         // frames 1..rooms, each a stopped room
    std::map<int, std::vector<std::string>> roomSounds{};  // room frame -> sounds, in order
};

rt::Behaviour sceneContainer(const SceneContainer& p);

}  // namespace game
