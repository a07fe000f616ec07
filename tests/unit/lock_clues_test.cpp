// Every code a player must find is given in its stage: for every lock of every built stage, the words of
// its code (the states its pieces show on their wanted frames, the pieces in the order of their names)
// are written on a clue that the stage's walkthrough passes in sight before the player has set the code.
//
// The locks come from the bindings: a check declares the code it tests (rt::CodeTest) and a piece the
// members its frames set (rt::MemberMark), so a lock added later with the stage blocks is found here.
// The pieces' states come from the assets; the walkthrough, tests/walkthroughs/stageNN.mks, is the way
// a player goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_units.h"
#include "app/runner/runner.h"
#include "built_stages.h"
#include "lock_reader.h"
#include "lock_ways.h"
#include "look_reader.h"

namespace {

using namespace lock_reader;

class LockClues : public testing::TestWithParam<Stage> {};

TEST_P(LockClues, EveryCodeIsOnAClueInSightBeforeThePlayerSetsIt) {
    const Stage& stage = GetParam();
    rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    assets.loadAll();
    rt::Registry registry;
    game::registerGame(registry);
    std::vector<std::string> faults;
    std::vector<Lock> locks = locksOf(assets, registry, stage, faults);
    ASSERT_EQ(faults, std::vector<std::string>{});
    if (locks.empty()) return;  // nothing to give

    const std::string walkthrough = built_stages::walkthroughOf(stage);
    ASSERT_FALSE(walkthrough.empty()) << "no walkthrough for " << stage.name();
    look_reader::Reader reader;
    ASSERT_TRUE(reader.ready());
    // The ways of the stage: as it opens, as the walkthrough goes and once it is over.
    lock_ways::Ways ways;
    std::ostringstream probeErr;
    ASSERT_EQ(lock_ways::probeFromTheStart(assets, registry, stage, locks, reader, ways, probeErr), 0) << probeErr.str();
    int lastRoom = 0;
    app::RunnerOptions opt;
    opt.strict = true;
    opt.screenshot = "unused.png";
    opt.afterEach = [&](rt::Runtime& runtime, int line) {
        rt::Clip* container = clipAt(runtime, "@" + stage.container);
        if (!container) return;
        const int room = ways.room(*container);
        if (lastRoom && room != lastRoom) ways.leads[lastRoom].insert(room);
        lastRoom = room;
        lock_ways::see(reader, runtime, *container, locks, ways);
        const std::vector<app::DrawnBox> boxes = reader.draw(runtime);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const app::DrawnBox& b = boxes[i];
            if (!look_reader::within(b.clip, container) || !b.text.captionShown ||
                !look_reader::onScreen(b.rect, runtime) || !look_reader::visiblePoint(boxes, i, runtime))
                continue;
            const std::vector<std::string> said = tokens(b.look.caption);
            for (Lock& lock : locks)
                if (!lock.seenAt && gives(said, lock.pieces)) lock.seenAt = line;
        }
        for (Lock& lock : locks) {
            if (lock.setAt) continue;
            // A keypad's code is met when its panel shows; it is judged before the next line.
            rt::Clip* holder = lock.presses ? nullptr : clipAt(runtime, lock.holder);
            if (lock.presses ? checkOf(runtime, lock) != nullptr : holder && codeStands(*holder, lock)) lock.setAt = line;
        }
    };
    std::ostringstream out, err;
    ASSERT_EQ(app::runScript(assets, registry, walkthrough, stage.name(), opt, out, err,
                             [&](rt::Runtime& runtime, const std::string&) {
                                 if (rt::Clip* container = clipAt(runtime, "@" + stage.container))
                                     lock_ways::probe(reader, runtime, *container, locks, ways);
                                 return true;
                             }),
              0)
        << err.str();
    EXPECT_EQ(lock_ways::cluesAfterTheirLocks(ways, locks), std::vector<std::string>{});

    for (const Lock& lock : locks) {
        SCOPED_TRACE(lock.check + ", code: " + lock.code());
        EXPECT_GT(lock.setAt, 0) << "the walkthrough never sets the code";
        EXPECT_GT(lock.seenAt, 0) << "no clue in the stage gives the code";
        if (lock.setAt && lock.seenAt) {
            EXPECT_LE(lock.seenAt, lock.setAt) << "the code is set before its clue is seen";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, LockClues, testing::ValuesIn(built_stages::all()),
                         [](const auto& tc) { return built_stages::testName(tc.param); });

}  // namespace
