// Every stage with a walkthrough: the busiest frame of its walkthrough (the events it handles and its
// tick, in the game thread's processor time), and the whole walkthrough against real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/runner.h"
#include "the_game.h"

namespace {

namespace fs = std::filesystem;

fs::path walkthrough(int stage) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "stage%02d.mks", stage);
    return fs::path(MS_SOURCE_DIR) / "tests" / "walkthroughs" / buf;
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
    // The busiest frame of the walkthrough, the least of it over the runs to keep the machine's noise out.
    double busiest = 1e9;
    int busiestLine = 0;
    std::vector<app::RunnerOptions::FrameTime> frames;
    app::RunnerOptions opt;
    opt.frameSeconds = &frames;
    // Stores in memory-backed files where the machine has them: the ticks that save progress then
    // measure the game's work, not the disk's flush.
    fs::path shm = "/dev/shm";
    fs::path data;
    if (fs::is_directory(shm)) {
        data = shm / ("monkeystages-bench-" + std::to_string(stage));
        fs::create_directories(data);
        opt.dataDir = data.string();
    }
    for (auto _ : state) {
        frames.clear();
        if (!data.empty()) {  // every run starts from no saves
            state.PauseTiming();
            fs::remove_all(data);
            fs::create_directories(data);
            state.ResumeTiming();
        }
        std::ostringstream out, err;
        if (app::runScript(bench::gameAssets(), bench::gameRegistry(), script, "walkthrough", opt, out, err) != 0)
            state.SkipWithError(err.str().c_str());
        auto worst = std::max_element(frames.begin(), frames.end(),
                                      [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
        if (worst != frames.end() && worst->seconds < busiest) {
            busiest = worst->seconds;
            busiestLine = worst->line;
        }
    }
    state.counters["busiest_frame_us"] = busiest * 1e6;
    // The mark every frame of the game thread is to stay under.
    constexpr double mark = 83e-6;
    state.SetLabel("busiest frame at line " + std::to_string(busiestLine) + (busiest > mark ? ", over the 83 us mark" : ""));
    if (!data.empty()) fs::remove_all(data);
    // Seconds of play per second of processor: at least 1,000 is the aim.
    state.counters["x_realtime"] = benchmark::Counter(
        static_cast<double>(ticks) / bench::gameAssets().fps * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void stages(benchmark::internal::Benchmark* b) {
    for (int s = 1; s <= 44; ++s)
        if (fs::exists(walkthrough(s))) b->Arg(s);
}

BENCHMARK(BM_StageWalkthrough)->Apply(stages)->Unit(benchmark::kMillisecond);

}  // namespace
