#pragma once
// The whole game on headless services in a scratch directory, for tests of GameRoot, the dress-up,
// the menus and the stage HUD: the stores lie under data/, an address settings file beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/runtime.h"
#include "app/game_units.h"
#include "test_game.h"

namespace testing_game {

// The game's assets and its bindings with the built-in addresses, made once in a test process: every game
// a test launches shares them, as the runs of one script do (stage files are read the first time one is
// needed).
inline const rt::AssetLibrary& gameAssets() {
    static const rt::AssetLibrary assets = rt::loadAssetDirectory(MS_ASSETS_DIR);
    return assets;
}
inline const rt::Registry& gameRegistry() {
    static const rt::Registry registry = [] {
        rt::Registry r;
        game::registerGame(r);
        return r;
    }();
    return registry;
}

struct WholeGame {
    using Entry = rt::ServiceLog::Entry;

    // `links` is the text of an address settings file; with none the built-in addresses serve.
    explicit WholeGame(const std::string& links = "")
        : dir(testing_game::scratchDir()),
          assets(gameAssets()),
          registry(links.empty() ? gameRegistry() : linked.emplace()) {
        if (!links.empty()) {
            std::ofstream(dir / "links.json") << links;
            std::ostringstream err;
            game::registerGame(*linked, game::loadLinks(dir / "links.json", err));
        }
        std::filesystem::create_directories(dir / "data");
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
        svc.reset();  // its saves are on the disk before the next launch reads them
        svc = std::make_unique<rt::HeadlessServices>(dir / "data");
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
    // GameRoot to `label`, as a script outside any tick would send it.
    void go(const std::string& label) {
        runtime->perform([label](rt::Clip& r) { r.gotoAndStop(label); });
    }
    rt::Clip* childOfClass(const std::string& symbol) {
        for (const auto& c : root().children())
            if (c->inTree() && c->symbol() == symbol) return c.get();
        return nullptr;
    }
    // A tap at the centre of `target`'s shape; the topmost clip there must be `target` itself.
    ::testing::AssertionResult tap(rt::Clip* target) {
        if (!target) return ::testing::AssertionFailure() << "no such clip";
        const rt::Rect box = target->screenTransform().apply(*target->shape());
        const double x = box.x + box.w / 2, y = box.y + box.h / 2;
        if (runtime->hitTest(x, y) != target)
            return ::testing::AssertionFailure() << target->describe() << " is covered at its centre";
        runtime->pointerDown(x, y);
        runtime->pointerUp(x, y);
        return ::testing::AssertionSuccess();
    }
    // The service log's entries of one kind from entry `mark` on.
    std::vector<Entry> since(size_t mark, Entry::Kind kind) const {
        std::vector<Entry> out;
        for (size_t i = mark; i < svc->log.entries.size(); ++i)
            if (svc->log.entries[i].kind == kind) out.push_back(svc->log.entries[i]);
        return out;
    }
    std::optional<bool> onDisk(const std::string& store, const std::string& field) {
        svc->stores.flush();
        return rt::readStoreField(svc->stores.fileFor(store), field);
    }

    std::filesystem::path dir;
    const rt::AssetLibrary& assets;
    std::optional<rt::Registry> linked;  // the bindings of a game with address settings of its own
    const rt::Registry& registry;
    std::unique_ptr<rt::HeadlessServices> svc;
    std::vector<std::string> diagnostics;
    std::unique_ptr<rt::Runtime> runtime;
};

}  // namespace testing_game
