#pragma once
// A fixture stage of the container-flag kind: GameRoot's frame 2 shows the scene container `scene`,
// whose init frame has played on into its first room once the stage has started.
#include <string>

#include "platform/clip.h"
#include "test_game.h"

namespace testing_game {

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
