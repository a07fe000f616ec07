// GameRoot: start-up, stage frames with their tracks, the progress store and the advertising check.
#include <gtest/gtest.h>

#include <string>

#include "shell/numbering.h"
#include "shell/progress.h"
#include "game_fixture.h"

namespace {

using Entry = rt::ServiceLog::Entry;
using testing_game::WholeGame;

// The 21 sound members start-up creates, with the sound behind each.
const std::pair<const char*, const char*> kTrackMembers[] = {
    {"myMylost", "MyLost"},     {"myAltered", "Altered"},   {"myScary", "Scary"},       {"myEthnic", "Ethnic"},
    {"myNatural", "Natural"},   {"mySpeaking", "Speaking"}, {"myQuiet", "Quiet"},       {"myWorldly", "Worldly"},
    {"myBeaming", "Beaming"},   {"mySilence", "Silence"},   {"myHaunting", "Haunting"}, {"myWaves", "Waves"},
    {"mySpatial", "Spatial"},   {"myMild", "Mild"},         {"myFuture", "Future"},     {"myCalming", "Calming"},
    {"myHypnotic", "Hypnotic"}, {"myXmas", "Xmas"},         {"myGlorious", "Glorious"}, {"myVoices", "Voices"},
    {"myOriental", "Oriental"}};

// The track each stage frame loops, stage 1 first.
const char* const kStageTracks[44] = {
    "Altered", "Scary",    "Ethnic",  "Natural", "Speaking", "Quiet",   "Worldly", "Ethnic", "Natural",
    "Beaming", "Silence",  "Beaming", "Quiet",   "Worldly",  "Scary",   "Haunting", "Waves", "Spatial",
    "Ethnic",  "Natural",  "Mild",    "Future",  "Calming",  "Hypnotic", "Speaking", "Xmas", "Altered",
    "Quiet",   "Haunting", "Future",  "Hypnotic", "Natural", "Mild",    "Speaking", "Beaming", "Scary",
    "Haunting", "Calming", "Xmas",    "Silence", "Beaming",  "Speaking", "Xmas",    "Quiet"};

// The stage frames of GameRoot, stage 1 first.
constexpr int kStageFrames[44] = {45,  53,  61,  69,  77,  85,  92,  99,  106, 113, 120, 127, 134, 141, 148,
                                  155, 162, 170, 177, 184, 191, 198, 205, 212, 219, 226, 233, 240, 247, 254,
                                  261, 268, 275, 282, 289, 296, 303, 310, 317, 324, 331, 338, 345, 352};

// Everything is checked on the state that launch() leaves, before any input. The root must already
// rest on the title, frame 2, and its log must show what start-up asked of the services and in
// which order.
TEST(StartUp, AsksForAdsOnceCreatesTracksOpensStoresAndRestsOnTheTitle) {
    WholeGame g;
    rt::Clip& root = g.launch();
    EXPECT_EQ(root.frame(), 2);
    EXPECT_FALSE(root.playing());

    // The size is asserted first because the next lines index the log directly. The opt-in has to
    // be the very first entry, ahead of the query whether an ad is ready.
    const auto& log = g.svc->log.entries;
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].kind, Entry::OptIn);
    EXPECT_EQ(log[0].what, "admob");
    EXPECT_EQ(log[1].kind, Entry::AdReady);
    // Counted over the whole log, so the query at index 1 must be the only one that start-up
    // makes.
    EXPECT_EQ(g.since(0, Entry::AdReady).size(), 1u);
    EXPECT_TRUE(root.isFalse("isReady"));
    // Start-up may open the stores but must not write them: the false flags below are defaults
    // that leave nothing on disk.
    EXPECT_TRUE(g.since(0, Entry::StoreWrite).empty());

    // The title: everything stopped, then the title track once.
    auto sounds = g.since(0, Entry::Sound);
    // Exactly one sound entry means that creating the 21 track members plays none of them.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].what, "MyLost");
    EXPECT_TRUE(g.svc->audio.sounding("MyLost"));

    for (const auto& [member, sound] : kTrackMembers) EXPECT_EQ(root.get(member).string(), sound) << member;
    // This runs over the slots, which outnumber the 44 stages, so the members of the spare slots
    // must exist and start out false too.
    for (int s = 1; s <= game::kSlots; ++s) {
        EXPECT_TRUE(root.isFalse(game::completionField(s))) << s;
        EXPECT_TRUE(root.isFalse(game::monkeyField(s))) << s;
        EXPECT_EQ(root.get(game::completionHandle(s)).string(), game::completionStore(s));
        EXPECT_EQ(root.get(game::monkeyHandle(s)).string(), game::monkeyStore(s));
    }
    EXPECT_TRUE(root.isFalse("gameplayed"));
    EXPECT_TRUE(root.isFalse("adplay"));
    // Unset is not the same as false here; entering one of stages 1 to 4 is what turns this member
    // into false.
    EXPECT_TRUE(root.get("busy").isUnset());
    EXPECT_FALSE(g.runtime->contextMenu());
    EXPECT_TRUE(g.runtime->pointerShown());
}

TEST(StageFrames, EveryStageLoopsItsTrackAndMarksThePlay) {
    WholeGame g;
    rt::Clip& root = g.launch();
    for (int n = 1; n <= 44; ++n) {
        // Tracks repeat between stages and loop for long, so a leftover channel could pass for the
        // new one: Ethnic from stage 3 would still be sounding at stage 8.
        g.svc->audio.stopAll();
        // Lowered before each stage, or the mark made by stage 1 would satisfy the check for the
        // other 43.
        root.set("gameplayed", false);
        root.gotoAndStop(game::stageLabel(n));
        EXPECT_EQ(root.frame(), kStageFrames[n - 1]) << n;
        EXPECT_FALSE(root.playing()) << n;
        EXPECT_TRUE(root.isTrue("gameplayed")) << n;
        const std::string sound = kStageTracks[n - 1];
        EXPECT_EQ(g.svc->audio.sounding(sound), true) << "stage " << n;
        const double length = g.assets.sounds.at(sound);
        bool looped = false;
        // A single play never has more than one length left. Asking for more than 998 lengths
        // therefore tells a looping channel from one that was started once, and one matching
        // channel is enough.
        for (const auto& ch : g.svc->audio.channels()) looped |= ch.sound == sound && ch.remaining > 998 * length;
        EXPECT_TRUE(looped) << "stage " << n << " track " << sound;
    }
}

TEST(StageFrames, StagesOneToFourClearTheirFlagsOnGameRoot) {
    struct Case {
        int stage;
        std::vector<const char*> cleared;
        std::vector<const char*> kept;
    };
    // Stage 5 is the counter-example: it must leave torchup raised, although stage 2 clears that
    // same flag.
    const Case cases[] = {
        {1, {"color01done", "color06done", "antennaup", "floorkeyup", "handleup", "leverup"}, {}},
        {2, {"torchup", "pendulumup", "draculagarlicup", "keyup", "square01", "square03"}, {}},
        {3, {"boneup", "machetteup", "plantsup", "bonesdone"}, {}},
        {4, {"bigboneup", "cocoplaced", "tabup", "coconutup", "circle01", "circle08"}, {}},
        {5, {}, {"torchup", "busy"}},
    };
    WholeGame g;
    rt::Clip& root = g.launch();
    for (const Case& c : cases) {
        // Going back to the menu first makes each case a fresh entry. The flags are raised after
        // that move, so the stage entry is the only step between raising and checking them.
        root.gotoAndStop("menu");
        for (const char* f : c.cleared) root.set(f, true);
        for (const char* f : c.kept) root.set(f, true);
        root.gotoAndStop(game::stageLabel(c.stage));
        for (const char* f : c.cleared) EXPECT_TRUE(root.isFalse(f)) << "stage " << c.stage << " " << f;
        for (const char* f : c.kept) EXPECT_TRUE(root.isTrue(f)) << "stage " << c.stage << " " << f;
        // The test does not raise busy for stages 1 to 4, yet it must be false after entry. In the
        // stage 5 case it is raised by hand and has to stay true.
        if (c.stage <= 4) {
            EXPECT_TRUE(root.isFalse("busy")) << c.stage;
        }
    }
}

TEST(Progress, SavesWriteTheirStoreAndLastAcrossLaunches) {
    WholeGame g;
    rt::Clip& root = g.launch();
    root.call("save7");
    root.call("monkeyfoundsave44");
    // Saving the same stage twice must leave the same result as saving it once.
    root.call("save7");
    EXPECT_EQ(g.onDisk("tql07", "tql07done"), true);
    EXPECT_EQ(g.onDisk("tqlmonkeyfound44", "tqlmonkeyfound44done"), true);
    // No value at all, as opposed to false: a save touches only its own store.
    EXPECT_EQ(g.onDisk("tql08", "tql08done"), std::nullopt);
    // A save changes no member of GameRoot; the menu raises the copies.
    EXPECT_TRUE(root.isFalse("tql07done"));

    rt::Clip& again = g.launch();
    EXPECT_EQ(g.onDisk("tql07", "tql07done"), true);
    // Read through the store service as well as from the file, since the game itself sees progress
    // through the service.
    EXPECT_EQ(g.svc->stores.open("tql07").get("tql07done"), true);
    EXPECT_TRUE(again.isFalse("tql07done"));
}

TEST(Progress, ResetsClearEveryStoreOfTheirFamilyAndItsCopies) {
    WholeGame g;
    rt::Clip& root = g.launch();
    root.call("save3");
    root.call("monkeyfoundsave3");
    // The copies are raised by hand because the two saves above change only the stores, and the
    // resets must be seen to lower them.
    root.set("tql03done", true);
    root.set("tqlmonkeyfound03done", true);
    // Drops the writes of the two saves, so that index 0 below is the first write of the first
    // reset.
    g.svc->log.clear();

    root.call("destroysaves");
    EXPECT_TRUE(root.isFalse("tql03done"));
    EXPECT_TRUE(root.isTrue("tqlmonkeyfound03done")) << "each reset lowers only its own family";
    root.call("monkeysfounddestroysaves");
    EXPECT_TRUE(root.isFalse("tqlmonkeyfound03done"));

    auto writes = g.since(0, Entry::StoreWrite);
    // Fifty completion stores come first, then fifty monkey stores, each family in slot order.
    // Slot 3 is therefore found at writes 2 and 52.
    ASSERT_EQ(writes.size(), 100u);
    for (int s = 1; s <= game::kSlots; ++s) {
        const Entry& c = writes[static_cast<size_t>(s - 1)];
        const Entry& m = writes[static_cast<size_t>(s + 49)];
        EXPECT_EQ(c.what, game::completionStore(s));
        EXPECT_EQ(c.field, game::completionField(s));
        EXPECT_FALSE(c.value);
        EXPECT_EQ(m.what, game::monkeyStore(s));
        EXPECT_EQ(m.field, game::monkeyField(s));
        EXPECT_FALSE(m.value);
        // The value must be false and not absent: a reset writes every store, including those of
        // slots that were never saved.
        EXPECT_EQ(g.onDisk(game::completionStore(s), game::completionField(s)), false);
        EXPECT_EQ(g.onDisk(game::monkeyStore(s), game::monkeyField(s)), false);
    }
}

// The completion screen wants every one of stages 1 to 44 finished; its jingle follows the menu's stop.
TEST(MenuArrival, CompletionScreenShowsOnlyWithAllFortyFourStagesFinished) {
    struct Case {
        int unfinished;  // 0: none
        bool shown;
    };
    // Stages 1 and 44 are the two ends of the range, where a loop that starts late or stops early
    // would miss the unfinished one.
    for (const Case c : {Case{1, false}, Case{44, false}, Case{0, true}}) {
        SCOPED_TRACE("stage left unfinished: " + std::to_string(c.unfinished));
        WholeGame g;
        rt::Clip& root = g.launch();
        // Only the 44 stages are saved. The spare slots stay unsaved and must not hold the screen
        // back.
        for (int n = 1; n <= game::kStages; ++n)
            if (n != c.unfinished) root.call("save" + std::to_string(n));
        root.gotoAndStop("splash");
        // Parked on frame 9, so that frame 3 afterwards can only come from the menu's arrival, and
        // an unchanged 9 shows that the menu left it alone.
        root.at("mastermonkey.sadmonkey").gotoAndStop(9);
        const size_t mark = g.svc->log.entries.size();
        root.gotoAndStop("menu");
        EXPECT_EQ(root.at("completionscreen").frame(), c.shown ? 2 : 1);
        EXPECT_EQ(root.at("mastermonkey.sadmonkey").frame(), c.shown ? 3 : 9);
        const auto& log = g.svc->log.entries;
        // Both start at the mark and end on the last match. Without a jingle its index stays at
        // the mark, which is never greater than stop, so the comparison below is false as the
        // unfinished cases expect.
        size_t stop = mark, jingle = mark;
        for (size_t i = mark; i < log.size(); ++i) {
            if (log[i].kind == Entry::StopAll) stop = i;
            if (log[i].kind == Entry::Sound && log[i].what == "Franticshort") jingle = i;
        }
        EXPECT_EQ(jingle > stop, c.shown);
        // Arriving at the menu must have raised the copy of each saved stage and left the
        // unfinished one false.
        for (int n = 1; n <= game::kStages; ++n)
            EXPECT_EQ(root.isTrue(game::completionField(n)), n != c.unfinished) << n;
    }
}

TEST(AdvertisingCheck, OneInterstitialPerRequestHoweverOftenTheMenuIsEntered) {
    WholeGame g;
    rt::Clip& root = g.launch();
    // Repeated arrivals come first, because a check that was added again on each arrival would
    // show several ads for the single request below.
    for (int i = 0; i < 3; ++i) {
        root.gotoAndStop("monkeychoice");
        root.gotoAndStop("menu");
    }
    root.gotoAndStop("scene05");  // the check runs on every frame, on stages too
    g.svc->log.clear();
    root.set("adplay", true);
    // Three frames give the check three chances to show an ad. It must lower the request when it
    // serves it, or the following frames would show another.
    g.tick(3);
    EXPECT_EQ(g.since(0, Entry::AdShow).size(), 1u);
    EXPECT_TRUE(root.isFalse("adplay"));
}

}  // namespace
