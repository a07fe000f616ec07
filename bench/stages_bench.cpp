// Every stage with a walkthrough: its entry frame (every clip of the stage created at once, the
// busiest frame a stage has) and its whole walkthrough against real time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/runner.h"
#include "platform/headless.h"
#include "shell/game.h"

namespace {

namespace fs = std::filesystem;

const rt::AssetLibrary& assets() {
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

std::string label(int stage) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "scene%02d", stage);
    return buf;
}

fs::path walkthrough(int stage) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "stage%02d.mks", stage);
    return fs::path(MS_SOURCE_DIR) / "tests" / "walkthroughs" / buf;
}

void BM_StageEntryFrame(benchmark::State& state) {
    int stage = static_cast<int>(state.range(0));
    fs::path dir = fs::temp_directory_path() / ("monkeystages-bench-entry-" + std::to_string(stage));
    fs::create_directories(dir);
    rt::HeadlessServices svc(dir);
    rt::Diagnostics quiet;
    quiet.report = [](const std::string&) {};
    rt::Runtime r(assets(), registry(), svc.services(), quiet);
    r.start();
    r.perform([](rt::Clip& root) { root.gotoAndStop("splash"); });
    const std::string to = label(stage);
    for (auto _ : state) {
        r.perform([&](rt::Clip& root) { root.gotoAndStop(to); });
        r.tick();
        state.PauseTiming();
        r.perform([](rt::Clip& root) { root.gotoAndStop("menu"); });
        svc.log.clear();
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}

void BM_StageWalkthrough(benchmark::State& state) {
    int stage = static_cast<int>(state.range(0));
    std::ifstream in(walkthrough(stage));
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string script = ss.str();
    long ticks = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream w(line);
        std::string cmd;
        w >> cmd;
        if (cmd != "tick") continue;
        long n = 1;
        w >> n;
        ticks += n;
    }
    for (auto _ : state) {
        std::ostringstream out, err;
        if (app::runScript(assets(), registry(), script, "walkthrough", {}, out, err) != 0)
            state.SkipWithError(err.str().c_str());
    }
    // Seconds of play per second of processor: at least 1,000 is the aim.
    state.counters["x_realtime"] = benchmark::Counter(
        static_cast<double>(ticks) / assets().fps * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void stages(benchmark::internal::Benchmark* b) {
    for (int s = 1; s <= 44; ++s)
        if (fs::exists(walkthrough(s))) b->Arg(s);
}

BENCHMARK(BM_StageEntryFrame)->Apply(stages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageWalkthrough)->Apply(stages)->Unit(benchmark::kMillisecond);

}  // namespace
