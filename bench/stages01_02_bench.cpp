// Stages 1 and 2 at their busiest: every tiny monkey waving at once (the walkthroughs' speed is
// measured for every stage in stages_bench.cpp).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/runner/runner.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "the_game.h"

namespace {

// The stage with every tiny monkey waving, the inventory flashing and a pickup taken: the most
// clips that play at once in a visit.
void busiestTick(benchmark::State& state, const std::string& label, const std::string& container) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("monkeystages-bench-" + label);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::create_directories(dir);
        {
            rt::HeadlessServices svc(dir);
            rt::Runtime runtime(bench::gameAssets(), bench::gameRegistry(), svc.services(), {});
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

void BM_Stage01BusiestTick(benchmark::State& s) { busiestTick(s, "scene01", "@scene01_918"); }
void BM_Stage02BusiestTick(benchmark::State& s) { busiestTick(s, "scene02", "@scene2_1034"); }

BENCHMARK(BM_Stage01BusiestTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stage02BusiestTick)->Unit(benchmark::kMicrosecond);

}  // namespace
