// Stage files are read the first time one of their classes is needed, with every check the core gets;
// a file that fails is reported and ends the running script instead of ending the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "test_game.h"

namespace {

namespace fs = std::filesystem;

// A core whose GameRoot shows the stage's container `sceneA` on frame 2, and the stage file itself.
const char* kCore = R"({"classes": {"GameRoot": {"frames": 3, "labels": {"stage": 2},
    "children": [{"name": "scene", "class": "sceneA", "frame": "stage", "depth": 1, "rect": [0, 0, 960, 640]}]},
    "Shared": {"size": [10, 10], "shape": [0, 0, 10, 10]}}})";
const char* kStage = R"({"classes": {"sceneA": {"frames": 2, "size": [960, 640], "caption": "the stage",
    "children": [{"name": "box", "class": "boxA", "frame": 1, "depth": 1, "rect": [0, 0]},
                 {"name": "shared", "class": "Shared", "frame": 1, "depth": 2, "rect": [20, 0]}]},
    "boxA": {"frames": 2, "size": [40, 40], "states": {"1": "shut", "2": "open"}}}})";
const char* kManifest = R"({"on demand": {"stages/a.json": ["sceneA"]}})";

fs::path assetDir(const std::map<std::string, std::string>& files) {
    fs::path dir = testing_game::scratchDir();
    for (const auto& [name, text] : files) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    return dir;
}

fs::path standardDir(const std::string& stage = kStage) {
    return assetDir({{"core.json", kCore}, {"stages/a.json", stage}, {"manifest.json", kManifest}});
}

std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::AssetError& e) {
        return e.what();
    }
    return "";
}

// A stage file whose sceneA holds a chain of classes, `levels` of them counting sceneA.
std::string chainOf(int levels) {
    std::string j = R"({"classes": {)";
    for (int i = 0; i < levels; ++i) {
        std::string name = i == 0 ? "sceneA" : "c" + std::to_string(i);
        j += (i ? ", \"" : "\"") + name + "\": {";
        if (i + 1 < levels)
            j += R"("children": [{"name": "n", "class": "c)" + std::to_string(i + 1) + R"(", "frame": 1}])";
        j += "}";
    }
    return j + "}}";
}

TEST(AssetsOnDemand, AStageFileIsReadWhenOneOfItsClassesIsFirstNeeded) {
    auto lib = rt::loadAssetDirectory(standardDir());
    EXPECT_FALSE(lib.complete());
    EXPECT_EQ(lib.find("sceneA"), nullptr) << "not read at start-up";
    EXPECT_EQ(lib.find("boxA"), nullptr);
    EXPECT_EQ(lib.fetch("boxA"), nullptr) << "only the classes the core places lead to the file";

    const rt::ClassDef* scene = lib.fetch("sceneA");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(lib.complete());
    EXPECT_EQ(scene->caption, "the stage");
    ASSERT_NE(lib.find("boxA"), nullptr);
    EXPECT_EQ(lib.find("boxA")->states, (std::map<int, std::string>{{1, "shut"}, {2, "open"}}));
    EXPECT_EQ(scene->children.at(0).rectAt(1).w, 40) << "placed in its class's own size";
    EXPECT_EQ(lib.onDemand.read, std::vector<std::string>{"stages/a.json"});
}

TEST(AssetsOnDemand, AStageFileGetsTheChecksOfTheCoreWhenItIsRead) {
    struct Case {
        std::string stage;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {R"({"classes": {"sceneA": {"children": [{"name": "x", "class": "Nope", "frame": 1}]}}})",
         {"stages/a.json", "sceneA", "Nope", "does not exist"}},
        {R"({"classes": {"sceneA": {"frames": 2, "labels": {"x": 3}}}})", {"stages/a.json", "sceneA", "frame 3"}},
        {R"({"classes": {"sceneA": {"children": [{"class": "b", "frame": 1}]},
                         "b": {"children": [{"class": "sceneA", "frame": 1}]}}})", {"contains"}},
        {R"({"classes": {"sceneA": {}, "Shared": {}}})", {"Shared", "defined twice", "core.json"}},
        {R"({"classes": {"other": {}}})", {"manifest.json", "sceneA"}},
        {R"({"classes": {"sceneA": {}}, "extend": {"GameRoot": {"children": []}}})", {"stages/a.json", "extend"}},
        {R"({"classes": {"sceneA": {}}, "sounds": {"pop": 1}})", {"stages/a.json", "sounds"}},
        {R"({"classes": )", {"stages/a.json", "JSON"}},
        {R"({"classes": {"sceneA": {"states": {"1": 2}}}})", {"stages/a.json: class sceneA frame 1", "state"}},
        // The core's GameRoot holds sceneA: a hundred levels below it make one too many.
        {chainOf(100), {"more than 100 levels deep"}},
    };
    ASSERT_EQ(errorOf([&] { rt::loadAssetDirectory(standardDir(chainOf(99))).loadAll(); }), "")
        << "GameRoot and 99 levels of the stage file are allowed";
    for (const auto& c : cases) {
        auto lib = rt::loadAssetDirectory(standardDir(c.stage));
        std::string err = errorOf([&] { lib.fetch("sceneA"); });
        ASSERT_FALSE(err.empty()) << c.stage;
        for (const auto& m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << err;
        EXPECT_EQ(lib.find("sceneA"), nullptr) << "nothing of a failed file stays: " << c.stage;
        EXPECT_NE(lib.find("Shared"), nullptr);
        EXPECT_FALSE(lib.complete()) << "it stays unread";
        EXPECT_FALSE(errorOf([&] { lib.loadAll(); }).empty()) << "and fails again when everything is asked for";
    }
}

TEST(AssetsOnDemand, TheCorePlacesAStageClassWithItsWholeRectangle) {
    std::string core = kCore;
    core.replace(core.find("[0, 0, 960, 640]"), 16, "[0, 0]");
    std::string err = errorOf([&] {
        rt::loadAssetDirectory(assetDir({{"core.json", core}, {"stages/a.json", kStage}, {"manifest.json", kManifest}}));
    });
    EXPECT_NE(err.find("sceneA"), std::string::npos) << err;
    EXPECT_NE(err.find("[x, y, w, h]"), std::string::npos) << err;
}

// GameRoot goes to its stage frame from a script, the way a stage button sends it.
struct Launch {
    explicit Launch(const fs::path& dir, rt::Registry reg = {}) : lib(rt::loadAssetDirectory(dir)), registry(std::move(reg)) {
        rt::Diagnostics d;
        d.report = [this](const std::string& m) { reports.push_back(m); };
        runtime = std::make_unique<rt::Runtime>(lib, registry, svc.services(), d);
        runtime->start();
    }
    void enterStage() {
        runtime->perform([this](rt::Clip& root) {
            root.gotoAndStop("stage");
            scriptWentOn = true;
        });
    }
    rt::AssetLibrary lib;
    rt::Registry registry;
    rt::HeadlessServices svc{testing_game::scratchDir()};
    std::unique_ptr<rt::Runtime> runtime;
    std::vector<std::string> reports;
    bool scriptWentOn = false;
};

TEST(AssetsOnDemand, AStageFileThatFailsDuringPlayIsReportedAndEndsTheScript) {
    Launch game(standardDir(R"({"classes": {"sceneA": {"frames": 2, "labels": {"x": 9}}}})"));
    game.enterStage();
    EXPECT_FALSE(game.scriptWentOn);
    ASSERT_EQ(game.reports.size(), 1u);
    EXPECT_NE(game.reports[0].find("stages/a.json"), std::string::npos) << game.reports[0];
    EXPECT_EQ(game.runtime->root().frame(), 2);
    EXPECT_EQ(game.runtime->root().child("scene"), nullptr);
    game.runtime->tick();  // the game goes on
}

TEST(AssetsOnDemand, CodeBoundToAStageClassIsCheckedWhenItsFileIsRead) {
    rt::Registry good;
    good.bind("boxA", rt::Behaviour{}.frame(2, [](rt::Clip& c) { c.stop(); }));
    Launch fine(standardDir(), std::move(good));
    fine.enterStage();
    EXPECT_TRUE(fine.scriptWentOn);
    EXPECT_TRUE(fine.reports.empty());
    rt::Clip* box = fine.runtime->root().find("scene.box");
    ASSERT_NE(box, nullptr);
    fine.runtime->perform([box](rt::Clip&) {
        box->gotoAndStop(1);
        box->gotoAndPlay(2);
    });
    EXPECT_FALSE(box->playing()) << "boxA's frame 2 script ran: it was bound when its file was read";

    rt::Registry bad;
    bad.bind("boxA", rt::Behaviour{}.frame(3, [](rt::Clip&) {}));
    Launch wrong(standardDir(), std::move(bad));  // boxA is not read yet: nothing to check at launch
    wrong.enterStage();
    EXPECT_FALSE(wrong.scriptWentOn);
    ASSERT_EQ(wrong.reports.size(), 1u);
    EXPECT_NE(wrong.reports[0].find("boxA frame 3"), std::string::npos) << wrong.reports[0];

    // Parent steps too: of the file's own classes, and of a core class that only the file places.
    struct Case {
        const char* symbol;
        int steps;
        bool fine;
    };
    const Case cases[] = {{"boxA", 2, true}, {"boxA", 1, false}, {"Shared", 2, true}, {"Shared", 3, false}};
    for (const Case& c : cases) {
        rt::Registry reg;
        reg.bind(c.symbol, rt::Behaviour{}.reach(c.steps, rt::kRootRole));
        Launch launch(standardDir(), std::move(reg));  // boxA unread, Shared placed by nothing: no check yet
        launch.enterStage();
        EXPECT_EQ(launch.scriptWentOn, c.fine) << c.symbol << " " << c.steps;
        if (c.fine) continue;
        ASSERT_EQ(launch.reports.size(), 1u) << c.symbol;
        EXPECT_NE(launch.reports[0].find(std::string("class ") + c.symbol + ": "), std::string::npos)
            << launch.reports[0];
    }

    rt::Registry missing;
    missing.bind("nowhere", rt::Behaviour{});
    auto lib = rt::loadAssetDirectory(standardDir());
    lib.loadAll();
    rt::HeadlessServices svc(testing_game::scratchDir());
    EXPECT_NE(errorOf([&] { rt::Runtime r(lib, missing, svc.services()); }).find("nowhere"), std::string::npos)
        << "with every file read, a class the assets lack is refused at launch";
}

}  // namespace
