// Stages 1 and 2: the cost of their busiest tick, and how much faster than real time their
// walkthroughs play.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/runner/runner.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "app/game_units.h"

namespace {

const rt::AssetLibrary& library() {
    static const rt::AssetLibrary lib = rt::loadAssetDirectory(MS_ASSETS_DIR);
    return lib;
}

const rt::Registry& registry() {
    static const rt::Registry reg = [] {
        rt::Registry r;
        game::registerGame(r);
        return r;
    }();
    return reg;
}

std::string walkthrough(const std::string& stage) {
    return std::string(MS_FIXTURE_DIR) + "/../walkthroughs/" + stage + ".mks";
}

// Frames of play in a script: the sum of its ticks.
double scriptTicks(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    double ticks = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string cmd;
        words >> cmd;
        if (cmd != "tick") continue;
        int n = 1;
        words >> n;
        ticks += n;
    }
    return ticks;
}

void walkthroughSpeed(benchmark::State& state, const std::string& stage) {
    const std::string file = walkthrough(stage);
    const double gameSeconds = scriptTicks(file) / library().fps;
    for (auto _ : state) {
        std::ostringstream out, err;
        if (app::runScriptFile(library(), registry(), file, {}, out, err) != 0) state.SkipWithError(err.str().c_str());
    }
    state.counters["game_s_per_s"] =
        benchmark::Counter(gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The stage with every tiny monkey waving, the inventory flashing and a pickup taken: the most
// clips that play at once in a visit.
void busiestTick(benchmark::State& state, const std::string& label, const std::string& container) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("monkeystages-bench-" + label);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::create_directories(dir);
        {
            rt::HeadlessServices svc(dir);
            rt::Runtime runtime(library(), registry(), svc.services(), {});
            runtime.start();
            runtime.perform([](rt::Clip& root) { root.gotoAndStop("splash"); });
            runtime.perform([&label](rt::Clip& root) { root.gotoAndStop(label); });
            rt::Clip* holder = app::resolvePath(runtime, container + ".scene1");
            for (const auto& obj : holder->children())
                if (obj->symbol().rfind("tinymonkey", 0) == 0)
                    if (rt::Clip* hit = obj->find("playnowbutton")) runtime.fire(rt::Pointer::Release, *hit);
            runtime.tick();
            state.ResumeTiming();
            runtime.tick();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}

void BM_Stage01Walkthrough(benchmark::State& s) { walkthroughSpeed(s, "stage01"); }
void BM_Stage02Walkthrough(benchmark::State& s) { walkthroughSpeed(s, "stage02"); }
void BM_Stage01BusiestTick(benchmark::State& s) { busiestTick(s, "scene01", "@scene01_918"); }
void BM_Stage02BusiestTick(benchmark::State& s) { busiestTick(s, "scene02", "@scene2_1034"); }

BENCHMARK(BM_Stage01Walkthrough)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stage02Walkthrough)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stage01BusiestTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stage02BusiestTick)->Unit(benchmark::kMicrosecond);

}  // namespace
