// A tick costs in proportion to the clips that play, not to the size of the tree; the runner plays
// much faster than real time.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/runner/runner.h"
#include "platform/headless.h"
#include "platform/runtime.h"

namespace {

// A root holding `stopped` stopped clips and 10 clips that play through 4 frames.
std::string treeJson(int stopped) {
    std::ostringstream j;
    j << R"({"classes": {"Idle": {"frames": 2}, "Spin": {"frames": 4}, "GameRoot": {"children": [)";
    for (int i = 0; i < stopped; ++i) j << R"({"name": "i)" << i << R"(", "class": "Idle", "frame": 1, "depth": )" << i << "},";
    for (int i = 0; i < 10; ++i)
        j << R"({"name": "s)" << i << R"(", "class": "Spin", "frame": 1, "depth": )" << (stopped + i) << "}" << (i < 9 ? "," : "");
    j << "]}}}";
    return j.str();
}

void BM_TickWithTenPlaying(benchmark::State& state) {
    rt::AssetLibrary lib;
    rt::loadAssetText(lib, treeJson(static_cast<int>(state.range(0))), "bench");
    rt::finishAssets(lib);
    rt::Registry reg;
    reg.bind("Idle", rt::Behaviour{}.frame(1, [](rt::Clip& c) { c.stop(); }));
    reg.bind("GameRoot", rt::Behaviour{}.frame(1, [](rt::Clip& c) { c.stop(); }));
    rt::HeadlessServices svc(std::filesystem::temp_directory_path() / "monkeystages-bench");
    rt::Runtime r(lib, reg, svc.services());
    r.start();
    for (auto _ : state) r.tick();
    state.counters["playing"] = static_cast<double>(r.playingCount());
}
BENCHMARK(BM_TickWithTenPlaying)->Arg(100)->Arg(10000);

}  // namespace
