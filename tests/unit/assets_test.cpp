// Loading checks the assets and the code against each other and names the class and the frame.
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "test_game.h"

namespace {

std::string loadError(const std::string& json) {
    rt::AssetLibrary lib;
    try {
        rt::loadAssetText(lib, json, "case.json");
        rt::finishAssets(lib);
    } catch (const rt::AssetError& e) {
        return e.what();
    }
    return "";
}

TEST(Assets, CheckerNamesClassAndFrame) {
    struct Case {
        const char* json;
        std::vector<std::string> mentions;
    };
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
        {R"({"classes": {"GameRoot": {"caption": 3}}})", {"GameRoot", "caption"}},
        {R"({"classes": {"GameRoot": {"frames": 2, "states": {"3": "open"}}}})", {"GameRoot", "\"3\"", "1..2"}},
        {R"({"classes": {"GameRoot": {"frames": 2, "states": {"open": "2"}}}})", {"GameRoot", "\"open\""}},
        {R"({"classes": {"GameRoot": {"frames": 2, "states": {"2": ""}}}})", {"GameRoot", "frame 2", "name"}},
        {R"({"classes": {"GameRoot": {"frames": 2, "states": ["red", "blue"]}}})", {"GameRoot", "states"}},
    };
    for (const auto& c : cases) {
        std::string err = loadError(c.json);
        ASSERT_FALSE(err.empty()) << c.json;
        for (const auto& m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << err;
    }
}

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
        c.bind(reg);
        rt::HeadlessServices svc(testing_game::scratchDir());
        try {
            rt::Runtime r(lib, reg, svc.services());
            ADD_FAILURE() << "accepted";
        } catch (const rt::AssetError& e) {
            for (const auto& m : c.mentions) EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
        }
    }
}

TEST(Assets, ExtendLabelsKeysAndScale) {
    rt::AssetLibrary lib;
    rt::loadAssetText(lib, R"({"classes": {"GameRoot": {"frames": 3, "labels": {"menu": 2}}}})", "a.json");
    rt::loadAssetText(lib, R"({"classes": {"Box": {"size": [10, 10], "shape": [0, 0, 10, 10]}},
        "extend": {"GameRoot": {"children": [{"name": "b", "class": "Box", "frames": ["menu", 3], "depth": 4,
                                              "rect": [100, 0, 20, 40], "keys": [[3, [300, 0]]]}]}}})",
                      "b.json");
    rt::finishAssets(lib);
    const auto& p = lib.find("GameRoot")->children.at(0);
    EXPECT_EQ(p.first, 2);
    EXPECT_EQ(p.rectAt(2).x, 100);
    EXPECT_EQ(p.rectAt(3).x, 300);
    EXPECT_EQ(p.rectAt(3).w, 10) << "a key of [x, y] keeps the class's own size";
}

TEST(Assets, ACaptionAndTheStatesOfFramesAreReadWhereGiven) {
    rt::AssetLibrary lib;
    rt::loadAssetText(lib, R"({"classes": {"GameRoot": {"frames": 4, "caption": "lever socket",
        "states": {"1": "empty", "3": "lever fitted", "4": "pulled"}}, "Plain": {}}})", "a.json");
    rt::finishAssets(lib);
    const rt::ClassDef& root = *lib.find("GameRoot");
    EXPECT_EQ(root.caption, "lever socket");
    EXPECT_EQ(root.states, (std::map<int, std::string>{{1, "empty"}, {3, "lever fitted"}, {4, "pulled"}}));
    ASSERT_TRUE(root.stateAt(3));
    EXPECT_EQ(*root.stateAt(3), "lever fitted");
    EXPECT_EQ(root.stateAt(2), nullptr);
    EXPECT_EQ(lib.find("Plain")->caption, "");
    EXPECT_TRUE(lib.find("Plain")->states.empty());
}

TEST(Assets, TheGameItselfLoadsAndChecks) {
    auto lib = rt::loadAssetDirectory(MS_ASSETS_DIR);
    EXPECT_EQ(lib.screenWidth, 960);
    EXPECT_NE(lib.find("GameRoot"), nullptr);
}

}  // namespace
