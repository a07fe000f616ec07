// Loading checks the assets and the code against each other and names the class and the frame.
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "test_game.h"
#include "app/game_units.h"

namespace {

// Runs both steps, reading and finishing, inside one try, so a test cannot tell which of them
// refused the data. An accepted document gives an empty string, and that is why callers check for
// emptiness first. Only AssetError is caught: an exception of another type leaves this function
// and fails the test, so a bare parser or conversion error does not pass as a proper message.
std::string loadError(const std::string& json) {
    // Made anew for each document, so a class read in one case cannot satisfy or clash with
    // another.
    rt::AssetLibrary lib;
    try {
        rt::loadAssetText(lib, json, "case.json");
        rt::finishAssets(lib);
    } catch (const rt::AssetError& e) {
        return e.what();
    }
    return "";
}

// Each case pairs one faulty document with the fragments its message has to contain. Fragments
// leave the rest of the wording free to change, while the class, the frame or the label at fault
// stays pinned.
TEST(Assets, CheckerNamesClassAndFrame) {
    struct Case {
        const char* json;
        std::vector<std::string> mentions;
    };
    // Frame ranges include both ends: [1, 3] and [3, 5] share frame 3, so two children named "a"
    // meet there although their depths differ. A single frame is checked against the class's own
    // count in the same way, as in frame 4 of a class with 2 frames.
    const Case cases[] = {
        {R"({"classes": {"GameRoot": {"frames": 2, "children": [{"name": "a", "class": "Nope", "frame": 2}]}}})",
         {"GameRoot", "Nope", "does not exist"}},
        {R"({"classes": {"GameRoot": {"frames": 5, "children": [
             {"name": "a", "class": "B", "frames": [1, 3], "depth": 1},
             {"name": "a", "class": "B", "frames": [3, 5], "depth": 2}]}, "B": {}}})",
         {"GameRoot", "frame 3", "overlap"}},
        {R"({"classes": {"GameRoot": {"frames": 2, "labels": {"x": 3}}}})", {"GameRoot", "frame 3", "x"}},
        {R"({"classes": {"GameRoot": {"frames": 2, "children": [{"name": "a", "class": "B", "frame": 4}]}, "B": {}}})",
         {"GameRoot", "frame 4"}},
        {R"({"classes": {"GameRoot": {"children": [{"name": "a", "class": "B", "frame": "nolabel"}]}, "B": {}}})",
         {"GameRoot", "nolabel"}},
        {R"({"classes": {"GameRoot": {"children": [{"class": "B", "frame": 1}]}, "B": {"children": [{"class": "GameRoot", "frame": 1}]}}})",
         {"contains"}},
        {R"({"extend": {"Elsewhere": {"children": []}}, "classes": {"GameRoot": {}}})", {"Elsewhere"}},
        {R"({"classes": {"GameRoot": {}}, "sounds": {"pop": 0}})", {"pop"}},
        {R"({"classes": )", {"case.json", "JSON"}},
        {R"({"classes": {"GameRoot": {"frames": 2, "states": {"3": "open"}}}})", {"GameRoot", "state \"3\""}},
        {R"({"classes": {"GameRoot": {"caption": 4}}})", {"GameRoot", "caption"}},
    };
    for (const auto& c : cases) {
        std::string err = loadError(c.json);
        // An assert, not an expect: a document that was accepted has no message to search, and the
        // JSON printed here tells which case it was.
        ASSERT_FALSE(err.empty()) << c.json;
        for (const auto& m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << err;
    }
}

// A chain of `n` classes, each holding the next; with `loop` the last holds the first again.
std::string chainJson(int n, bool loop) {
    // GameRoot stands apart from the chain and does not place c0, so it adds no level. The comma
    // after it means `n` must be at least 1, or the text would not be valid JSON. For n = 2
    // without a loop the classes are GameRoot, c0 holding c1, and an empty c1.
    std::string j = R"({"classes": {"GameRoot": {}, )";
    for (int i = 0; i < n; ++i) {
        // For n = 3 the successors are c1, c2 and then either c0, which closes the ring, or
        // nothing. An empty name leaves the last class without a child list.
        std::string next = i + 1 < n ? "c" + std::to_string(i + 1) : loop ? "c0" : "";
        j += "\"c" + std::to_string(i) + "\": {";
        if (!next.empty()) j += R"("children": [{"name": "n", "class": ")" + next + R"(", "frame": 1}])";
        // JSON allows no comma after the last member, so the last class closes without one.
        j += i + 1 < n ? "}, " : "}";
    }
    return j + "}}";
}

// A class `top` showing `perFrame[f]` clips of class `mid` on frame f + 1, each `mid` holding `leaves`.
std::string wideJson(std::vector<int> perFrame, int leaves) {
    // Puts `n` unnamed placements on one frame, at depths 0 to n - 1 so that no two share a depth.
    // With n = 0 it returns an empty string, which the caller has to keep out of the joined list.
    auto list = [](int n, const char* cls, int frame) {
        std::string j;
        for (int i = 0; i < n; ++i)
            j += std::string(j.empty() ? "" : ", ") + R"({"class": ")" + cls + R"(", "frame": )" + std::to_string(frame) +
                 R"(, "depth": )" + std::to_string(i) + "}";
        return j;
    };
    std::string kids;
    // The index counts from 0 and frames from 1, so {60, 60} puts sixty clips on frame 1 and sixty
    // others on frame 2 of a `top` that has two frames.
    for (size_t f = 0; f < perFrame.size(); ++f) {
        std::string more = list(perFrame[f], "mid", static_cast<int>(f) + 1);
        // A frame without clips is skipped whole, since joining its empty text would leave a stray
        // comma.
        if (!more.empty()) kids += (kids.empty() ? "" : ", ") + more;
    }
    return R"({"classes": {"GameRoot": {}, "leaf": {}, "top": {"frames": )" + std::to_string(perFrame.size()) +
           R"(, "children": [)" + kids + R"(]}, "mid": {"children": [)" + list(leaves, "leaf", 1) + "]}}}";
}

// A document whose lists nest `levels` deep, the document itself counted.
std::string nestedJson(int levels) {
    // Three levels are already there: the document, "classes" and GameRoot. So 33 levels need 30
    // brackets and 32 need 29. `levels` must be at least 3, because a negative difference cast to
    // size_t becomes an enormous length.
    return R"({"classes": {"GameRoot": {"junk": )" + std::string(static_cast<size_t>(levels - 3), '[') +
           std::string(static_cast<size_t>(levels - 3), ']') + "}}}";
}

// Every number is checked for its type and range, and every error names the file, the class and,
// where there is one, the frame; data of any shape fails in a message, never deeper in the loader.
TEST(Assets, BadDataNamesTheFileTheClassAndTheFrame) {
    // Sets the body as class C beside a three-frame GameRoot, so that the faulty class is not the
    // root and the message has to name C.
    auto cls = [](const std::string& body) { return R"({"classes": {"GameRoot": {"frames": 3}, "C": )" + body + "}}"; };
    // Sets the fields inside child "k" of a three-frame class C. They follow a comma, so they must
    // hold at least one member; a second "class" or "name" among them would repeat a key that is
    // already there.
    auto child = [&](const std::string& fields) {
        return cls(R"({"frames": 3, "children": [{"name": "k", "class": "GameRoot", )" + fields + "}]}");
    };
    struct Case {
        std::string json;
        std::vector<std::string> mentions;
    };
    // Several numbers are picked for what a careless conversion would make of them. 4294967298 is
    // 2^32 + 2 and would shrink to a valid 2 in 32 bits; 18446744073709551615 is 2^64 - 1 and
    // would turn into -1 when read as signed. The fragments quote the full value, so a message
    // showing the shrunken number fails as well. Where a frame is known, as for a label on frame 4
    // of a one-frame class, the fragment includes it.
    const Case cases[] = {
        {cls(R"({"frames": 2e9})"), {"case.json: class C", "frame count must be a whole number from 1 to 10000, not 2"}},
        {cls(R"({"frames": 2147483647})"), {"case.json: class C", "not 2147483647"}},
        {cls(R"({"frames": 4294967298})"), {"case.json: class C", "not 4294967298"}},
        {cls(R"({"frames": 18446744073709551615})"), {"case.json: class C", "frame count"}},
        {cls(R"({"frames": 3.7})"), {"case.json: class C", "not 3.7"}},
        {cls(R"({"frames": "7"})"), {"case.json: class C", "not \"7\""}},
        {cls(R"({"frames": 0})"), {"case.json: class C", "from 1 to 10000"}},
        {cls(R"({"size": [0, 10]})"), {"case.json: class C", "width must be a whole number from 1 to 100000, not 0"}},
        {cls(R"({"size": [10, "tall"]})"), {"case.json: class C", "height"}},
        {cls(R"({"size": 10})"), {"case.json: class C", "[width, height]"}},
        {cls(R"({"labels": {"open": 2.5}})"), {"case.json: class C", "label \"open\"", "not 2.5"}},
        {cls(R"({"labels": {"open": 4}})"), {"case.json: class C frame 4", "label \"open\""}},
        {cls(R"({"shape": ["a", 0, 1, 1]})"), {"case.json: class C", "x must be a number"}},
        {cls(R"({"shape": [0, 0, -5, 1]})"), {"case.json: class C", "width must be a number from 0"}},
        {cls(R"({"shapes": [{"frame": 1, "none": "yes"}]})"), {"case.json: class C", "\"none\""}},
        {cls(R"({"shapes": [{"frames": [1, 9], "none": true}]})"), {"case.json: class C", "frame 9"}},
        {cls(R"([1, 2])"), {"case.json: class C", "must be an object"}},
        {cls(R"({"children": [3]})"), {"case.json: class C", "a child must be an object"}},
        {cls(R"({"caption": ["a", "box"]})"), {"case.json: class C", "caption must be a string"}},
        {cls(R"({"see through": 1})"), {"case.json: class C", "\"see through\" must be true or false"}},
        {child(R"("frame": 1, "caption": 5)"), {"case.json: class C child k", "caption must be a string"}},
        {cls(R"({"states": [1]})"), {"case.json: class C", "\"states\" must be an object"}},
        {cls(R"({"frames": 2, "states": {"one": "open"}})"), {"case.json: class C", "state \"one\"", "from 1 to 2"}},
        {cls(R"({"frames": 2, "states": {"2": 7}})"), {"case.json: class C frame 2", "state must be a string, not 7"}},
        {cls(R"({"frames": 2, "states": {"2": ""}})"), {"case.json: class C frame 2", "a state needs a name"}},
        {child(R"("frame": 1, "depth": "top")"), {"case.json: class C child k", "depth must be a whole number"}},
        {child(R"("frame": 1, "depth": 1e12)"), {"case.json: class C child k", "depth"}},
        {child(R"("frame": 4294967298)"), {"case.json: class C child k", "frame must be a whole number from 1 to 10000"}},
        {child(R"("frame": 1.5)"), {"case.json: class C child k", "not 1.5"}},
        {child(R"("frames": [1, 2], "keys": [[3, [0, 0]]])"), {"case.json: class C child k frame 3", "key outside"}},
        {child(R"("frames": [1, 2], "keys": 7)"), {"case.json: class C child k", "keys must be a list"}},
        {child(R"("frame": 1, "rect": [0, 0, 1e300, 1])"), {"case.json: class C child k", "width"}},
        {cls(R"({"children": [{"name": 5, "class": "GameRoot", "frame": 1}]})"), {"case.json: class C", "name must be a string"}},
        {R"({"classes": {"GameRoot": {}}, "sounds": {"pop": "long"}})", {"case.json: sound pop", "positive length"}},
        {R"({"classes": {"GameRoot": {}}, "sounds": {"pop": 1e9}})", {"case.json: sound pop", "at most 3600"}},
        {R"({"classes": {"GameRoot": {}}, "screen": {"fps": "fast"}})", {"case.json: screen", "fps must be a number"}},
        {R"({"classes": {"GameRoot": {}}, "screen": {"width": 1e9}})", {"case.json: screen", "width"}},
        {R"({"classes": {"GameRoot": {}}, "root": 5})", {"case.json", "\"root\" must be a string"}},
        {R"({"classes": [], "extend": 1})", {"case.json", "\"classes\" must be an object"}},
        {chainJson(30000, false), {"case.json: class c29899 frame 1", "more than 100 levels deep"}},
        {chainJson(30000, true), {"case.json: class c29999 frame 1", "contains"}},
        // Nesting is bounded before anything walks the values, and a value in a message is shown one level deep.
        {R"({"classes": {"GameRoot": )" + std::string(80000, '['), {"case.json", "values nest more than 32 levels deep"}},
        {nestedJson(33), {"case.json", "values nest more than 32 levels deep"}},
        {cls(R"({"frames": )" + std::string(20, '[') + std::string(20, ']') + "}"), {"case.json: class C", "frame count", "not [[...]]"}},
        // Numbers beyond what the library holds are errors of the file like any other.
        {cls(R"({"frames": 1E+9999})"), {"case.json", "not valid JSON", "number overflow"}},
        {child(R"("frame": 1, "rect": [-1e400, 0])"), {"case.json", "not valid JSON", "number overflow"}},
        // The most clips one clip of a class holds at once.
        {wideJson({100}, 199), {"case.json: class top", "builds more than 20000 clips at once"}},
    };
    for (const auto& c : cases) {
        std::string err = loadError(c.json);
        // Some of these documents run to tens of thousands of characters, so only their start is
        // printed.
        ASSERT_FALSE(err.empty()) << c.json.substr(0, 200);
        for (const auto& m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << err;
    }
    // These are the accepted neighbours of cases refused above. In the chain of 30000 the message
    // names c29899 because depth counts up from the far end: c29899 to c29999 makes 101 classes,
    // the first run over a hundred. A chain of 100 just fits.
    EXPECT_EQ(loadError(chainJson(100, false)), "") << "a hundred levels, GameRoot aside, are allowed";
    EXPECT_EQ(loadError(nestedJson(32)), "") << "32 levels of values are allowed";
    // The count is the `top` clip, its 100 `mid` clips and their leaves: 1 + 100 * (1 + 198) =
    // 19,901. One more leaf in each gives 20,001, the case refused above.
    EXPECT_EQ(loadError(wideJson({100}, 198)), "") << "19,901 clips at once are allowed";
    // Each frame holds 1 + 60 * 199 = 11,941 clips. Adding both frames together would give 23,881
    // and wrongly break the limit.
    EXPECT_EQ(loadError(wideJson({60, 60}, 198)), "") << "what two frames show is not held at once";
}

// The assets are sound here and the code is at fault: it binds a class, a frame or a label that
// the assets do not have. One finished library serves all the cases, and only the bindings differ.
TEST(Assets, CodeBoundToWhatTheAssetsLackIsRefused) {
    rt::AssetLibrary lib;
    rt::loadAssetText(lib, R"({"classes": {"GameRoot": {"frames": 2, "labels": {"menu": 2}}}})", "a.json");
    rt::finishAssets(lib);
    struct Case {
        std::function<void(rt::Registry&)> bind;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {[](rt::Registry& r) { r.bind("Missing", rt::Behaviour{}); }, {"Missing", "missing from the assets"}},
        {[](rt::Registry& r) { r.bind("GameRoot", rt::Behaviour{}.frame(3, [](rt::Clip&) {})); }, {"GameRoot", "frame 3"}},
        {[](rt::Registry& r) { r.bind("GameRoot", rt::Behaviour{}.at("nolabel", [](rt::Clip&) {})); }, {"GameRoot", "nolabel"}},
    };
    for (const auto& c : cases) {
        rt::Registry reg;
        // Done outside the try, so the refusal has to come from building the Runtime, where the
        // registry and the library first meet.
        c.bind(reg);
        rt::HeadlessServices svc(testing_game::scratchDir());
        try {
            rt::Runtime r(lib, reg, svc.services());
            // Reached only if the constructor did not throw. The failure is recorded without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const rt::AssetError& e) {
            for (const auto& m : c.mentions) EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
        }
    }
}

// The class and its label come from one file and the child placed on it from another, so "menu" in
// b.json has to resolve through what a.json declared.
TEST(Assets, ExtendLabelsKeysAndScale) {
    rt::AssetLibrary lib;
    rt::loadAssetText(lib, R"({"classes": {"GameRoot": {"frames": 3, "labels": {"menu": 2}}}})", "a.json");
    rt::loadAssetText(lib, R"({"classes": {"Box": {"size": [10, 10], "shape": [0, 0, 10, 10]}},
        "extend": {"GameRoot": {"children": [{"name": "b", "class": "Box", "frames": ["menu", 3], "depth": 4,
                                              "rect": [100, 0, 20, 40], "keys": [[3, [300, 0]]]}]}}})",
                      "b.json");
    rt::finishAssets(lib);
    const auto& p = lib.find("GameRoot")->children.at(0);
    // The range was written as ["menu", 3], and the label stands on frame 2.
    EXPECT_EQ(p.first, 2);
    EXPECT_EQ(p.rectAt(2).x, 100);
    EXPECT_EQ(p.rectAt(3).x, 300);
    // The placement's own rect is 20 wide and Box is 10 wide. The key gives only a position, so
    // from frame 3 the width falls back to 10 instead of carrying the 20 on.
    EXPECT_EQ(p.rectAt(3).w, 10) << "a key of [x, y] keeps the class's own size";
}

TEST(Assets, ACaptionAndTheStatesOfFramesAreReadWhereGiven) {
    rt::AssetLibrary lib;
    rt::loadAssetText(lib, R"({"classes": {"GameRoot": {"frames": 4, "caption": "lever socket",
        "states": {"1": "empty", "3": "lever fitted", "4": "pulled"},
        "children": [{"name": "key1", "class": "Plain", "frame": 1, "caption": "1"}, {"name": "key2", "class": "Plain", "frame": 2}]},
        "Plain": {}, "Over": {"see through": true}}})", "a.json");
    rt::finishAssets(lib);
    const rt::ClassDef& root = *lib.find("GameRoot");
    EXPECT_EQ(root.caption, "lever socket");
    // The JSON keys are strings and become frame numbers here. Frame 2 was given no state and gets
    // no entry.
    EXPECT_EQ(root.states, (std::map<int, std::string>{{1, "empty"}, {3, "lever fitted"}, {4, "pulled"}}));
    // An assert, because the next line dereferences the pointer.
    ASSERT_TRUE(root.stateAt(3));
    EXPECT_EQ(*root.stateAt(3), "lever fitted");
    // A frame without a state of its own gives null; the "empty" of frame 1 is not carried
    // forward.
    EXPECT_EQ(root.stateAt(2), nullptr);
    // The caption "1" belongs to a placement of Plain and must not leak into the class, which the
    // second placement shares.
    EXPECT_EQ(lib.find("Plain")->caption, "");
    EXPECT_TRUE(lib.find("Plain")->states.empty());
    // One class placed twice, each placement with words of its own or none; a class drawn or not.
    EXPECT_EQ(root.children[0].caption, "1");
    EXPECT_EQ(root.children[1].caption, "");
    EXPECT_TRUE(lib.find("Over")->seeThrough);
    EXPECT_FALSE(lib.find("Plain")->seeThrough);
}

// Runs on the real asset directory, so a mistake in the game's data or bindings shows up here
// without playing the stage concerned.
TEST(Assets, TheGameItselfLoadsAndChecks) {
    auto lib = rt::loadAssetDirectory(MS_ASSETS_DIR);
    EXPECT_EQ(lib.screenWidth, 960);
    EXPECT_NE(lib.find("GameRoot"), nullptr);
    // Has to come before loadAll, which brings the stage classes in and would hide whether they
    // had waited.
    EXPECT_EQ(lib.find("scene09_1908"), nullptr) << "a stage's classes wait until it is played";
    lib.loadAll();
    EXPECT_TRUE(lib.complete());
    EXPECT_NE(lib.find("scene09_1908"), nullptr);
    // With every stage file read, the game's code and its assets agree throughout.
    rt::Registry registry;
    game::registerGame(registry);
    rt::HeadlessServices svc(testing_game::scratchDir());
    // Building the Runtime is the whole check: it compares every binding with the library and
    // throws on a mismatch. The temporary is gone at the end of the statement, and no frame is
    // played.
    EXPECT_NO_THROW(rt::Runtime(lib, registry, svc.services()));
}

}  // namespace
