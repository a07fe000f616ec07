#pragma once
// The scene container of stages 5 on: its init frame sets the stage's own flags, so every visit
// starts alike, then plays into the first room; the other frames are stopped rooms and views.
#include <map>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/clip.h"

namespace game {

struct ContainerScene {
    int frames = 2;                          // frames 2..frames stop
    bool guard = false;                      // busy and objectup live on this container
    std::vector<std::string> flagsFalse{};     // the stage's list, set false in this order
    std::vector<std::string> flagsTrue{};      // set true in the same step
    std::map<int, std::string> roomSounds{};   // played on every entry into that frame
};

rt::Behaviour containerScene(const ContainerScene& p);

}  // namespace game
