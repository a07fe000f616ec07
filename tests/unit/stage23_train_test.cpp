// Stage 23's train loop, with the game's own assets and bindings: the train, its doors and the waiting
// man run on their own frames in step, so whenever he takes his ticket he boards at the next door
// opening, his walk ends while the doors are still open, and the train then leaves for good.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/game_units.h"
#include "app/runner/runner.h"
#include "platform/clip.h"
#include "platform/runtime.h"
#include "stage_entry.h"

namespace {

struct Boarding {
    int doorsAtWalk = 0;     // the doors' frame when the man starts his walk
    int doorsAtFinale = 0;   // the doors' frame when his walk ends the stage
    int walkFrame = 0;       // the walk's frame then
    int trainAfter = 0;      // the train's frame long after
    bool trainStopped = false;
    int trainsBefore = 0;    // door openings between the ticket and his boarding
};

// The game, loaded once for every case.
struct Game {
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    rt::Registry registry;
    Game() { game::registerGame(registry); }
};

// Enters stage 23, lets `wait` ticks pass, then gives the man his ticket as his success does.
Boarding board(int wait) {
    static const Game game;
    const std::string script = testing_game::enterStageScript(23);
    Boarding b;
    const app::RunnerOptions opt = testing_game::lookAtTheEnd();
    std::ostringstream out, err;
    auto play = [&](rt::Runtime& runtime, const std::string&) {
        rt::Clip* container = app::resolvePath(runtime, "@scene23_3711");
        if (!container) return false;
        rt::Clip& man = container->at("scene1.coldude");
        rt::Clip& train = container->at("scene1.train");
        rt::Clip& doors = train.at("train");
        rt::Clip& overlay = runtime.root().at("celebrations");
        for (int i = 0; i < wait; ++i) runtime.tick();
        runtime.perform([&](rt::Clip&) {
            container->set("ticket", true);
            man.gotoAndStop("done");
        });
        int lastDoors = doors.frame();
        for (int i = 0; i < 400 && man.frame() != 4; ++i) {
            runtime.tick();
            if (doors.frame() == 2 && lastDoors != 2 && man.frame() != 4) ++b.trainsBefore;
            lastDoors = doors.frame();
        }
        b.doorsAtWalk = doors.frame();
        for (int i = 0; i < 400 && overlay.frame() != 2; ++i) runtime.tick();
        b.doorsAtFinale = doors.frame();
        for (const auto& child : man.children())
            if (child->symbol() == "dudeallwalktrain_3767") b.walkFrame = child->frame();
        for (int i = 0; i < 300; ++i) runtime.tick();
        b.trainAfter = train.frame();
        b.trainStopped = !train.playing();
        return true;
    };
    int status = app::runScript(game.assets, game.registry, script, "train", opt, out, err, play);
    EXPECT_EQ(status, 0) << err.str() << out.str();
    return b;
}

TEST(Stage23Train, TheManBoardsAtTheNextDoorOpeningAndHisWalkEndsBeforeTheDoorsShut) {
    // Before the first train is in, while its doors stand open, while it leaves, and with the next
    // train coming in.
    for (int wait : {0, 40, 60, 100, 150, 190}) {
        Boarding b = board(wait);
        EXPECT_EQ(b.trainsBefore, 0) << "ticket after " << wait << " ticks";
        EXPECT_EQ(b.doorsAtWalk, 2) << wait;
        EXPECT_EQ(b.walkFrame, 31) << wait;
        EXPECT_EQ(b.doorsAtFinale, 32) << wait;
        EXPECT_LT(b.doorsAtFinale, 53) << "the doors shut on their frame 53";
        EXPECT_EQ(b.trainAfter, 104) << wait;
        EXPECT_TRUE(b.trainStopped) << wait;
    }
}

}  // namespace
