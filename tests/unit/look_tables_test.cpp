// A person can finish the game by looking at the screen: in every room and view of every built stage (the
// inventory closed, open and holding every icon), whatever the player can tap says what it is in full,
// inside its box or beside it while the pointer rests there, and every state of a clip on screen shows
// on a box, unlike its other states; a tap at the middle of any box lands on the box drawn on top there,
// no box's fill contradicts a colour its name holds, and every pickup of a stage looks like its icon
// (look_ontop.h); every caption and state is in whole words and in sight, and the ways out of a room
// say where they lead, each in words of its own (look_words.h). The look is the window's, at the logical
// size, with the real font (look_reader.h).
// The same checks follow every step of the game's scripts and walkthroughs, in the one play of each
// (tests/plays/play_tables.cpp), where also whatever has taken an item shows it in its state.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_units.h"
#include "app/runner/runner.h"
#include "built_stages.h"
#include "count_words.h"
#include "look_reader.h"
#include "look_words.h"
#include "stage_entry.h"

namespace {

namespace fs = std::filesystem;

// The whole game, and the look that reads its screens.
struct Looking {
    Looking() { game::registerGame(registry); }
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    rt::Registry registry;
    look_reader::Reader reader;
    look_reader::Findings found;
    // The screen as a player meets it, and the ways out of its room.
    look_words::ExitBook exits;
    void check(rt::Runtime& runtime, const std::string& where) {
        look_reader::checkScreen(reader, runtime, where, found);
        look_words::checkExits(reader.look().boxes(), runtime, registry,
                               [&](const std::string& fault) { found.add(fault, where); });
        exits.read(reader.look().boxes(), runtime, registry);
    }
};

class LookOfRooms : public testing::TestWithParam<built_stages::Stage> {};

// Every icon of the inventory shown, so that their hit areas are drawn too.
void showIcons(rt::Clip& container) {
    if (rt::Clip* objects = container.find("inventoryg.objects"))
        for (const auto& icon : objects->children())
            if (icon->totalFrames() > 1) icon->gotoAndStop(2);
}

TEST_P(LookOfRooms, EveryRoomAndViewSaysWhatCanBeTappedAndShowsEveryState) {
    const built_stages::Stage& stage = GetParam();
    Looking look;
    auto& [assets, registry, reader, found, exits] = look;
    ASSERT_TRUE(reader.ready()) << SDL_GetError();
    const std::string script = testing_game::enterStageScript(stage.number);
    const app::RunnerOptions opt = testing_game::lookAtTheEnd();
    bool checked = false;
    std::ostringstream out, err;
    int status = app::runScript(assets, registry, script, stage.name(), opt, out, err, [&](rt::Runtime& runtime, const std::string&) {
        rt::Clip* container = app::resolvePath(runtime, "@" + stage.container);
        if (!container) return false;
        for (int f = 1; f <= container->totalFrames(); ++f) {
            container->gotoAndStop(f);
            const std::string room = stage.name() + " frame " + std::to_string(f);
            look.check(runtime, room);
            rt::Clip* inventory = container->find("inventoryg");
            if (!inventory) continue;
            for (int open = 2; open <= inventory->totalFrames(); ++open) {
                inventory->gotoAndStop(open);
                showIcons(*container);
                look.check(runtime, room + ", inventory frame " + std::to_string(open));
            }
            inventory->gotoAndStop(1);
        }
        checked = true;
        return true;
    });
    ASSERT_EQ(status, 0) << err.str() << out.str();
    ASSERT_TRUE(checked);
    exits.check([&](const std::string& fault) { found.add(fault, stage.name()); });
    look_ontop::pickupsLookLikeTheirIcons(assets, registry, stage.container,
                                          [&](const std::string& fault) { found.add(fault, stage.name()); });
    for (const std::string& fault : count_words::wantedCountsUnsaid(assets, stage)) found.add(fault, stage.name());
    EXPECT_EQ(found.list(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stages, LookOfRooms, testing::ValuesIn(built_stages::all()),
                         [](const auto& tc) { return built_stages::testName(tc.param); });

}  // namespace
