// The load-time check that every bound class sits where its parent steps say, over the whole game.
#include <benchmark/benchmark.h>

#include "platform/reach_check.h"
#include "the_game.h"

namespace {

void BM_ReachCheckWholeGame(benchmark::State& state) {
    const rt::AssetLibrary& lib = bench::gameAssets();
    const rt::Registry& reg = bench::gameRegistry();
    for (auto _ : state) rt::checkReaches(lib, reg);
}
BENCHMARK(BM_ReachCheckWholeGame)->Unit(benchmark::kMicrosecond);

}  // namespace
