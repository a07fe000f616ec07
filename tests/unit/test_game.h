#pragma once
// A small game for unit tests: assets from JSON text, behaviours bound by the test, headless services
// in a scratch directory, and every runtime diagnostic collected.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/headless.h"
#include "platform/runtime.h"

namespace testing_game {

inline std::filesystem::path scratchDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "monkeystages-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

struct TestGame {
    // `json` is one asset document; `root` its root class.
    explicit TestGame(const std::string& json, std::string root = "GameRoot") : dir(scratchDir()), svc(dir) {
        lib.rootClass = std::move(root);
        rt::loadAssetText(lib, json, "fixture");
        rt::finishAssets(lib);
    }
    ~TestGame() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Creates the runtime and enters the root's frame 1.
    rt::Runtime& start() {
        rt::Diagnostics d;
        d.report = [this](const std::string& m) { diagnostics.push_back(m); };
        runtime = std::make_unique<rt::Runtime>(lib, registry, svc.services(), d);
        runtime->start();
        return *runtime;
    }
    rt::Clip& root() { return runtime->root(); }
    rt::Clip& at(const std::string& path) { return *root().find(path); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) runtime->tick();
    }
    int played(const std::string& sound) const {
        int n = 0;
        for (const auto& e : svc.log.entries) n += e.kind == rt::ServiceLog::Entry::Sound && e.what == sound;
        return n;
    }

    std::filesystem::path dir;
    rt::AssetLibrary lib;
    rt::Registry registry;
    rt::HeadlessServices svc;
    std::vector<std::string> diagnostics;
    std::unique_ptr<rt::Runtime> runtime;
};

}  // namespace testing_game
