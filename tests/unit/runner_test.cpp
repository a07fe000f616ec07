// The script runner on a small fixture game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/runner.h"
#include "spoiled_files.h"
#include "test_game.h"

namespace {

// Only frame 2 of the root holds children, so they come with the first tick and go when the root
// moves on to "done". `cover` (depth 2) and `under` (depth 0) share one rect, so a click meant for
// `under` meets `cover` first, while `button` lies clear of both.
const char* kGame = R"({
  "sounds": {"tune": 2.0, "ding": 0.1},
  "classes": {
    "GameRoot": {"frames": 3, "size": [960, 640], "labels": {"title": 2, "done": 3}, "children": [
      {"name": "button", "class": "Button", "frame": 2, "depth": 1, "rect": [100, 100, 200, 100]},
      {"name": "cover", "class": "Cover", "frame": 2, "depth": 2, "rect": [600, 0, 100, 100]},
      {"name": "under", "class": "Button", "frame": 2, "depth": 0, "rect": [600, 0, 100, 100]}]},
    "Button": {"children": [{"name": "playnowbutton", "class": "hitarea", "frame": 1, "depth": 1}]},
    "Cover": {"shape": [0, 0, 100, 100]},
    "hitarea": {"shape": [0, 0, 100, 100]}
  }})";

// The fixture's path: frame 1 does not stop, so one tick takes the root to frame 2, where it
// waits. A release on a button's `playnowbutton` sends it to frame 3, whose script writes the
// store. The scripts capture nothing, so one registry can serve every run.
rt::Registry registry() {
    rt::Registry r;
    r.bind("GameRoot", rt::Behaviour{}
                           .frame(1, [](rt::Clip& c) { c.runtime().services().ads.optIn({"admob"}); })
                           .frame(2, [](rt::Clip& c) {
                               // Without this stop the root would play on into frame 3 and set
                               // `tql01done` with no click at all.
                               c.stop();
                               c.playSound("tune");
                           })
                           .frame(3, [](rt::Clip& c) {
                               c.stop();
                               c.runtime().services().stores.open("tql01").set("tql01done", true);
                           }));
    r.bind("Button", rt::Behaviour{}.frame(1, [](rt::Clip& c) {
        c.stop();
        // Children are built before their parent's frame script runs, so the hit area can already
        // be found here.
        rt::Clip& hit = c.at("playnowbutton");
        hit.setHandCursor(true);
        hit.on(rt::Pointer::Release, "playNow", [](rt::Clip& h) {
            h.playSound("ding");
            // `up(2)` climbs from the hit area past its Button to the root. The member is set
            // before the jump because frame 3 has no buttons: once the root is there, this clip
            // has left the tree and `up` would end the handler.
            h.up(2).set("pressed", true);
            h.up(2).gotoAndStop("done");
        });
    }));
    // Cover has no child `ghost`, so entering frame 2 reports a diagnostic in every script that
    // ticks. An ordinary run carries on regardless; a strict one fails.
    r.bind("Cover", rt::Behaviour{}.frame(1, [](rt::Clip& c) { c.at("ghost"); }));
    return r;
}

// `status` is 0 when the script held, 1 when an expectation failed or a click was covered, and 2
// when the script or a path in it could not be used.
struct Outcome {
    int status;
    std::string out, err;
};

// Plays one script on the fixture and collects its status and both streams. Messages carry the
// name "case.mks" with the line number, which is what the tests look for.
Outcome run(const std::string& script, app::RunnerOptions opt = {}) {
    // Parsed on the first call and shared by later runs; the text has to be loaded before
    // `finishAssets` is called.
    static rt::AssetLibrary lib = [] {
        rt::AssetLibrary l;
        rt::loadAssetText(l, kGame, "fixture");
        rt::finishAssets(l);
        return l;
    }();
    static rt::Registry reg = registry();
    std::ostringstream out, err;
    int status = app::runScript(lib, reg, script, "case.mks", opt, out, err);
    return {status, out.str(), err.str()};
}

TEST(Runner, APassingScriptCountsItsExpectations) {
    std::vector<app::RunnerOptions::FrameTime> frames;
    app::RunnerOptions timed;
    // The runner fills the caller's vector through this pointer, so the vector has to outlive the
    // run.
    timed.frameSeconds = &frames;
    Outcome r = run(R"(# a comment
expect optin admob
tick
expect frame root 2
expect label root title
expect played tune 1
expect sounding tune
click button.playnowbutton
expect member root pressed true
expect member root missing unset
expect store tql01 tql01done true
expect absent button
tick 61
expect silent
)",
                    timed);
    EXPECT_EQ(r.status, 0) << r.err;
    // Every tick closes a frame, which holds the events handled since the tick before it.
    ASSERT_EQ(frames.size(), 62u);
    EXPECT_EQ(frames[0].line, 3);
    EXPECT_EQ(frames[1].line, 8) << "the click and the first of the 61 ticks are one frame";
    EXPECT_EQ(frames[2].line, 13);
    // Ten of the fourteen script lines are expectations; the comment, the click and the two ticks
    // are not counted.
    EXPECT_NE(r.out.find("10 expectations held"), std::string::npos) << r.out;
}

TEST(Runner, StatusAndMessageForEachKindOfFailure) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    // The large numbers are chosen to look right if cut to 32 bits: 4294967298 is 2^32 + 2 and
    // would become 2, the very frame the root shows after a tick, so the expectation would wrongly
    // hold. Likewise 4294967297 would become 1.
    const Case cases[] = {
        {"tick\nexpect frame root 3\n", 1, "case.mks:2: expected frame 3"},
        {"tick\n\nfrobnicate\n", 2, "case.mks:3: unknown command"},
        {"tick\nclick nothing.here\n", 2, "case.mks:2: no clip"},
        {"tick\nclick under.playnowbutton\n", 1, "covered"},
        {"expect frame @@Button:x 1\n", 2, "cannot read"},
        {"tick 2 3\n", 2, "case.mks:1"},
        {"expect played ding\n", 1, "ding"},
        // Counts and frame numbers out of range are malformed, never wrapped round.
        {"tick\ntick 4294967298\n", 2, "case.mks:2: 'tick' needs a count from 0 to 1000000"},
        {"tick -1\n", 2, "case.mks:1: 'tick'"},
        {"tick 1000001\n", 2, "case.mks:1: 'tick'"},
        {"tick\nexpect frame root 4294967298\n", 2, "case.mks:2: 'expect frame' needs a frame number from 1 to 10000"},
        {"expect frame root 0\n", 2, "case.mks:1: 'expect frame'"},
        {"expect frame root 2.0\n", 2, "case.mks:1: 'expect frame'"},
        {"expect played tune 4294967297\n", 2, "case.mks:1: 'expect played'"},
        {"expect adshown -1\n", 2, "case.mks:1: 'expect adshown'"},
        {"expect exists @Button:4294967297\n", 2, "case.mks:1: cannot read"},
        {"tick\nexpect savefailed\n", 1, "case.mks:2: expected a failed save"},
    };
    for (const auto& c : cases) {
        Outcome r = run(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// A folder that was never made counts as empty. The existence test comes first because `is_empty`
// throws on a missing path.
bool emptyFolder(const std::filesystem::path& dir) {
    return !std::filesystem::exists(dir) || std::filesystem::is_empty(dir);
}

// Every line is checked before the game starts: a malformed line after lines that would play and save
// fails the script with its line, and nothing is played or saved.
TEST(Runner, AMalformedLineAnywhereFailsTheScriptBeforeAnythingPlays) {
    const std::string saves = "tick\nclick button.playnowbutton\nexpect store tql01 tql01done true\n";  // line 4 on
    struct Case {
        std::string lines;
        const char* message;
    };
    const Case cases[] = {
        {"tick -1", "case.mks:4: 'tick' needs a count from 0 to 1000000"},
        {"tick 3 4", "case.mks:4: 'tick' takes 0 to 1 argument(s)"},
        {"frobnicate", "case.mks:4: unknown command 'frobnicate'"},
        {"goto nowhere", "case.mks:4: GameRoot has no label \"nowhere\""},
        {"fire bogus button", "case.mks:4: unknown pointer event 'bogus'"},
        {"tap 1", "case.mks:4: 'tap' takes 2 argument(s)"},
        {"tap 1 x", "case.mks:4: 'tap' needs a number"},
        {"click a..b", "case.mks:4: cannot read PATH 'a..b'"},
        {"relaunch now", "case.mks:4: 'relaunch' takes 0 argument(s)"},
        {"expect", "case.mks:4: 'expect' needs what to expect"},
        {"expect weather fine", "case.mks:4: unknown expectation 'weather'"},
        {"expect frame root 999\ntick -1", "case.mks:5: 'tick'"},
        {"expect store tql01 tql01done maybe", "case.mks:4: a store value is true, false or absent"},
        {"expect played ding 1 2", "case.mks:4: 'expect played' takes 1 to 2 argument(s)"},
        {"expect volume loud", "case.mks:4: 'expect volume' needs a number"},
        {"expect savefailed now", "case.mks:4: 'expect savefailed' takes 0 argument(s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        app::RunnerOptions opt;
        opt.dataDir = (testing_game::scratchDir() / "saves").string();
        // With tracing on, what the game does is written to `out`, which gives the check for empty
        // output below its force.
        opt.trace = true;
        Outcome r = run(saves + c.lines + "\n", opt);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << "nothing played";
        EXPECT_TRUE(emptyFolder(opt.dataDir)) << "nothing saved";
        // `dataDir` is the `saves` folder inside the scratch folder, so its parent is what has to
        // go.
        std::filesystem::remove_all(std::filesystem::path(opt.dataDir).parent_path());
    }
    EXPECT_EQ(run(saves).status, 0) << "the lines before are well formed";
}

// The script is read whole before anything plays, from a regular file of bounded size: anything else
// fails at once with what stands there (never a read that blocks or does not end), and the data
// folder stays untouched. The game itself runs each case, as a player would.
TEST(Runner, AScriptIsOnlyReadFromARegularFileOfBoundedSize) {
    namespace fs = std::filesystem;
    // The test itself never creates `data`, so finding it after a run would mean that the game had
    // touched it.
    const fs::path dir = testing_game::scratchDir(), data = dir / "saves", script = dir / "script.mks";
    std::ofstream(dir / "good.mks") << "tick\nexpect frame root 2\n";
    auto cases = testing_game::notRegularFiles();
    // Apart from its size this is a good script, a tick and one long comment, so only the limit
    // can refuse it: 5 bytes, then 1048576, then a newline, 6 over.
    cases.push_back({"oversized",
                     [](const fs::path& f, const fs::path&) {
                         std::ofstream(f) << "tick\n" << std::string(app::maxScriptBytes, '#') << "\n";
                     },
                     "holds more than 1048576 bytes"});
    cases.push_back({"nothing", [](const fs::path&, const fs::path&) {}, "no such file"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(script, dir);
        auto r = testing_game::runGame("--script " + script.string() + " --data " + data.string(), dir);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(script.string() + ": cannot read the script: " + c.reason), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(data));
        // The next case needs the path free, and `remove_all` also clears a directory or does
        // nothing where no file was made.
        fs::remove_all(script);
    }
    // Reading this device never reaches an end, so it has to be refused for its kind before its
    // content is read.
    auto device = testing_game::runGame("--script /dev/zero --data " + data.string(), dir);
    EXPECT_EQ(device.status, 2);
    EXPECT_NE(device.err.find("/dev/zero: cannot read the script: is a device"), std::string::npos) << device.err;
    // The loop's last pass left this path free for the link.
    fs::create_symlink(dir / "good.mks", script);
    EXPECT_EQ(testing_game::runGame("--script " + script.string() + " --data " + data.string(), dir).status, 0)
        << "a link to a script will do";
    fs::remove_all(dir);
}

// A stage file spoiled in the install ends the script with a message naming the file, at the stage
// button (or, strict, before anything plays); it never ends the runner itself.
TEST(Runner, ASpoiledStageFileEndsTheScriptNotTheRunner) {
    namespace fs = std::filesystem;
    // The test spoils a copy, so the installed assets stay whole for other tests.
    const fs::path dir = testing_game::scratchDir(), assets = dir / "assets";
    fs::copy(MS_ASSETS_DIR, assets, fs::copy_options::recursive);
    // Removing the file first lets a new one be written even if the copy came out read-only.
    fs::remove(assets / "stages/stage01.json");
    // 1E+9999 is far beyond the largest double, about 1.8E+308, and the loader is expected to
    // reject the file for it.
    std::ofstream(assets / "stages/stage01.json") << R"({"classes": {"scene01_918": {"frames": 1E+9999}}})";
    const std::string play = "--script " MS_WALKTHROUGH_DIR "/stage01.mks --assets " + assets.string();
    struct Case {
        const char* flags;
        const char* then;  // what follows the message
    };
    // Without --strict the script goes on past the stage button and stops where the stage is missing.
    for (const Case& c : {Case{"", "stage01.mks:13: no clip at '@scene01_918'"}, Case{" --strict", ""}}) {
        SCOPED_TRACE(c.flags);
        auto r = testing_game::runGame(play + c.flags, dir);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("stages/stage01.json: not valid JSON"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.then), std::string::npos) << r.err;
    }
    fs::remove_all(dir);
}

TEST(Runner, AFailedSaveIsLoggedForTheScript) {
    // A directory where the store's file belongs: no permission bits involved, so root fails too.
    std::string dir = testing_game::scratchDir().string();
    // The store `tql01` is saved as `tql01.json` in the data folder, so the directory must take
    // that name before the run starts.
    std::filesystem::create_directory(std::filesystem::path(dir) / "tql01.json");
    app::RunnerOptions opt;
    opt.dataDir = dir;
    opt.trace = true;
    // The failed save does not stop the game: the root still reaches frame 3. The store, however,
    // must read as absent rather than show a value that was not saved.
    Outcome r = run(R"(tick
mark
click button.playnowbutton
expect savefailed
expect store tql01 tql01done absent
expect frame root 3
)",
                    opt);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("store tql01 not saved: " + dir + "/tql01.json: Is a directory"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}

// The same one-tick script runs twice. The tick enters frame 2, where Cover's script fails, and
// only the strict run turns that into status 1, naming both the missing clip and the class that
// asked for it.
TEST(Runner, StrictTurnsADiagnosticIntoAFailure) {
    app::RunnerOptions strict;
    strict.strict = true;
    EXPECT_EQ(run("tick\n").status, 0);
    Outcome r = run("tick\n", strict);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ghost"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Cover"), std::string::npos) << r.err;
}

TEST(Runner, PathsByClassAndRelaunchKeepsTheStores) {
    std::string dir = testing_game::scratchDir().string();
    app::RunnerOptions opt;
    opt.dataDir = dir;
    // Frame 2 holds two Buttons, so `@Button:2` exists and `@Button:3` does not. Both carry the
    // same release handler, so either one leads to frame 3. After the relaunch the root is back on
    // frame 1 and the tune waits for the next tick, yet the store still holds what was set before.
    Outcome r = run(R"(tick
expect exists @Button
expect exists @Button:2
expect absent @Button:3
expect exists @@hitarea:2
fire release @Button:2.playnowbutton
expect frame root 3
relaunch
expect frame root 1
expect store tql01 tql01done true
expect notplayed tune
mark
tick
expect played tune
)",
                opt);
    EXPECT_EQ(r.status, 0) << r.err;
    std::filesystem::remove_all(dir);
}

}  // namespace
