#pragma once
// A small game for unit tests: assets from JSON text, behaviours bound by the test, headless services
// in a scratch directory, and every runtime diagnostic collected. Fixtures of their own stages derive
// from TestGame and keep only their assets, their bindings and their path shortcuts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/clip.h"
#include "platform/headless.h"
#include "platform/runtime.h"

namespace testing_game {

inline std::filesystem::path scratchDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "monkeystages-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

// Runs `body` on a thread of its own. If it is not done within `limit`, the test fails and `unstick`
// lets the body end (a read blocked on a FIFO, say), so a fault fails the suite instead of hanging it.
inline void within(std::chrono::seconds limit, const std::function<void()>& body, const std::function<void()>& unstick) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread t([&] {
        body();
        done.set_value();
    });
    if (finished.wait_for(limit) == std::future_status::timeout) {
        ADD_FAILURE() << "timed out after " << limit.count() << " s";
        while (finished.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout) unstick();
    }
    t.join();
}

// A behaviour that stops on each of its first `frames` frames.
inline rt::Behaviour stopping(int frames = 1) {
    rt::Behaviour b;
    for (int f = 1; f <= frames; ++f) b.frame(f, [](rt::Clip& c) { c.stop(); });
    return b;
}

struct TestGame {
    // Binds a fixture's behaviours before any test adds or replaces its own.
    using Binding = std::function<void(rt::Registry&)>;

    // `json` is one asset document; `root` its root class.
    explicit TestGame(const std::string& json, std::string root = "GameRoot") : dir(scratchDir()), svc(dir) {
        lib.rootClass = std::move(root);
        rt::loadAssetText(lib, json, "fixture");
        rt::finishAssets(lib);
    }
    TestGame(const std::string& json, const Binding& bind, std::string root = "GameRoot")
        : TestGame(json, std::move(root)) {
        bind(registry);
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
    void ticks(int n = 1) {
        for (int i = 0; i < n; ++i) runtime->tick();
    }
    // Pointer events on the clip at `path` from the root.
    void fire(rt::Pointer e, const std::string& path) { runtime->fire(e, at(path)); }
    void release(const std::string& path) { fire(rt::Pointer::Release, path); }
    void press(const std::string& path) { fire(rt::Pointer::Press, path); }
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
