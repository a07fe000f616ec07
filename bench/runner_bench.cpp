// The runner against the real game: how many seconds of play it gets through per second of processor.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/runner/runner.h"
#include "the_game.h"

namespace {

void BM_RunnerPlaysTheGame(benchmark::State& state) {
    const rt::AssetLibrary& lib = bench::gameAssets();
    const rt::Registry& reg = bench::gameRegistry();
    // Ten seconds of play: the title, the menu and a stage.
    const std::string script = "tick 100\ngoto menu\ntick 100\ngoto scene01\ntick 100\n";
    double gameSeconds = 300.0 / lib.fps;
    for (auto _ : state) {
        std::ostringstream out, err;
        int status = app::runScript(lib, reg, script, "bench", {}, out, err);
        if (status != 0) state.SkipWithError(err.str().c_str());
    }
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunnerPlaysTheGame)->Unit(benchmark::kMillisecond);

}  // namespace
