#pragma once
// The whole game on headless services in a scratch directory, for tests of GameRoot and the dress-up.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "test_game.h"

namespace shell_test {

struct WholeGame {
    WholeGame() : dir(testing_game::scratchDir()), assets(rt::loadAssetDirectory(MS_ASSETS_DIR)) {
        game::registerGame(registry);
    }
    ~WholeGame() {
        runtime.reset();
        svc.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Launches (frame 1) and, with `ticks`, plays on; a second launch keeps the data directory.
    rt::Clip& launch(int ticks = 1) {
        runtime.reset();
        svc = std::make_unique<rt::HeadlessServices>(dir);
        rt::Diagnostics d;
        d.report = [this](const std::string& m) { diagnostics.push_back(m); };
        runtime = std::make_unique<rt::Runtime>(assets, registry, svc->services(), d);
        runtime->start();
        for (int i = 0; i < ticks; ++i) runtime->tick();
        return root();
    }
    rt::Clip& root() { return runtime->root(); }
    rt::Clip& at(const std::string& path) { return *root().find(path); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) runtime->tick();
    }
    std::optional<bool> onDisk(const std::string& store, const std::string& field) {
        return rt::readStoreField(svc->stores.fileFor(store), field);
    }

    std::filesystem::path dir;
    rt::AssetLibrary assets;
    rt::Registry registry;
    std::unique_ptr<rt::HeadlessServices> svc;
    std::vector<std::string> diagnostics;
    std::unique_ptr<rt::Runtime> runtime;
};

}  // namespace shell_test
