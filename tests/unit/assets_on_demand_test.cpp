// Stage files are read the first time one of their classes is needed, with every check the core gets;
// a file that fails is reported and ends the running script instead of ending the game. Whatever
// stands in an asset file's place, the message names the file and says what is wrong with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "spoiled_files.h"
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

// A stage file whose sceneA holds `fan` children, each of them `fan` more, over `levels` levels: a small
// file that would build fan^(levels-1) clips.
std::string fanOut(int fan, int levels) {
    std::string j = R"({"classes": {)";
    for (int i = 0; i < levels; ++i) {
        std::string name = i == 0 ? "sceneA" : "c" + std::to_string(i);
        j += (i ? ", \"" : "\"") + name + "\": {";
        if (i + 1 < levels) {
            j += R"("children": [)";
            for (int k = 0; k < fan; ++k)
                j += std::string(k ? ", " : "") + R"({"class": "c)" + std::to_string(i + 1) + R"(", "frame": 1, "depth": )" +
                     std::to_string(k) + "}";
            j += "]";
        }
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
        {R"({"classes": {"sceneA": {"frames": 1E+9999}}})", {"stages/a.json", "not valid JSON", "number overflow"}},
        {R"({"classes": {"sceneA": )" + std::string(80000, '['), {"stages/a.json", "values nest more than 32 levels deep"}},
        {fanOut(8, 9), {"stages/a.json: class ", "builds more than 20000 clips at once"}},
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

// An asset file is read only as a regular file of a bounded size (a link to one will do): a core file,
// and a stage file at start-up or when it is first needed, fail with what stands there, and no read
// blocks.
TEST(AssetsOnDemand, AnAssetFileThatIsNoRegularFileIsRefusedWithWhatItIs) {
    auto cases = testing_game::notRegularFiles();
    cases.push_back({"oversized",
                     [](const fs::path& f, const fs::path&) {
                         std::ofstream(f) << R"({"classes": {}, "pad": ")" << std::string(rt::AssetLimits::fileBytes, ' ') << "\"}";
                     },
                     "holds more than 1048576 bytes"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        struct Where {
            const char* file;  // the file spoiled
            bool afterStart;   // spoiled once the core is read
            std::string message;
        };
        const Where places[] = {
            {"more.json", false, std::string("more.json: ") + c.reason},
            {"stages/a.json", false, std::string("manifest.json: stages/a.json: ") + c.reason},
            {"stages/a.json", true, std::string("stages/a.json: ") + c.reason},
        };
        for (const Where& w : places) {
            SCOPED_TRACE(w.file);
            const fs::path dir = standardDir(), file = dir / w.file;
            auto spoil = [&] {
                fs::remove(file);
                c.make(file, dir);
            };
            if (!w.afterStart) spoil();
            std::string err;
            testing_game::within(
                std::chrono::seconds(5),
                [&] {
                    err = errorOf([&] {
                        auto lib = rt::loadAssetDirectory(dir.string());
                        if (w.afterStart) spoil();
                        lib.fetch("sceneA");
                    });
                },
                [&] { testing_game::unblockFifo(file); });
            EXPECT_NE(err.find(w.message), std::string::npos) << err;
            fs::remove_all(dir);
        }
    }
    const fs::path dir = standardDir(), kept = testing_game::scratchDir() / "a.json";
    fs::rename(dir / "stages/a.json", kept);
    fs::create_symlink(kept, dir / "stages/a.json");
    EXPECT_EQ(errorOf([&] { rt::loadAssetDirectory(dir.string()).loadAll(); }), "") << "a link to a stage file will do";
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

// Whatever the fault of the file, whether it was there at the start or came in its place later.
TEST(AssetsOnDemand, AStageFileThatFailsDuringPlayIsReportedAndEndsTheScript) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> spoil;  // once the game has started
        const char* message;
    };
    auto text = [](std::string t) { return [t](const fs::path& file) { std::ofstream(file) << t; }; };
    const Case cases[] = {
        {"a label outside", text(R"({"classes": {"sceneA": {"frames": 2, "labels": {"x": 9}}}})"), "stages/a.json: class sceneA"},
        {"a number out of range", text(R"({"classes": {"sceneA": {"frames": -1e400}}})"), "stages/a.json: not valid JSON"},
        {"nested too deep", text(R"({"classes": {"sceneA": )" + std::string(80000, '{')), "stages/a.json: values nest"},
        {"a FIFO",
         [](const fs::path& file) {
             fs::remove(file);
             ::mkfifo(file.c_str(), 0644);
         },
         "stages/a.json: is a FIFO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Launch game(standardDir());
        const fs::path file = fs::path(game.lib.onDemand.dir) / "stages/a.json";
        c.spoil(file);
        testing_game::within(std::chrono::seconds(5), [&] { game.enterStage(); }, [&] { testing_game::unblockFifo(file); });
        EXPECT_FALSE(game.scriptWentOn);
        ASSERT_EQ(game.reports.size(), 1u);
        EXPECT_NE(game.reports[0].find(c.message), std::string::npos) << game.reports[0];
        EXPECT_EQ(game.runtime->root().frame(), 2);
        EXPECT_EQ(game.runtime->root().child("scene"), nullptr);
        game.runtime->tick();  // the game goes on
    }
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
