// Launch to the title, and the menu arrival with every progress field set.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/runner/runner.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "app/game_units.h"
#include "shell/numbering.h"
#include "shell/progress.h"

namespace {

std::filesystem::path scratch() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "monkeystages-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

struct Game {
    Game() : assets(rt::loadAssetDirectory(MS_ASSETS_DIR)) { game::registerGame(registry); }
    rt::AssetLibrary assets;
    rt::Registry registry;
};

// The runner plays the launch: start-up opens the 100 stores and creates the 21 tracks, then the title.
void BM_LaunchToTitle(benchmark::State& state) {
    Game g;
    auto dir = scratch();
    app::RunnerOptions opt;
    opt.dataDir = dir.string();
    const std::string script = "tick\nexpect frame root 2\n";
    for (auto _ : state) {
        std::ostringstream out, err;
        int rc = app::runScript(g.assets, g.registry, script, "launch", opt, out, err);
        if (rc != 0) state.SkipWithError(("launch failed: " + err.str()).c_str());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LaunchToTitle)->Unit(benchmark::kMillisecond);

// What launch reads of the asset directory: the core, and no stage file, however many stages there are;
// against reading every stage file too.
void BM_ReadAssetsAtLaunch(benchmark::State& state) {
    for (auto _ : state) {
        rt::AssetLibrary lib = rt::loadAssetDirectory(MS_ASSETS_DIR);
        if (state.range(0)) lib.loadAll();
        benchmark::DoNotOptimize(lib.classes.size());
    }
}
BENCHMARK(BM_ReadAssetsAtLaunch)->ArgName("everystage")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every stage finished and every stage's tiny monkeys found: 88 fields to mark on arrival.
void BM_MenuArrivalAllSet(benchmark::State& state) {
    Game g;
    auto dir = scratch();
    {
        rt::FileStores prep(dir);
        for (int n = 1; n <= game::kStages; ++n) {
            prep.open(game::completionStore(n)).set(game::completionField(n), true);
            prep.open(game::monkeyStore(n)).set(game::monkeyField(n), true);
        }
    }
    rt::HeadlessServices svc(dir);
    rt::Diagnostics quiet;
    quiet.report = [](const std::string&) {};
    rt::Runtime runtime(g.assets, g.registry, svc.services(), quiet);
    runtime.start();
    runtime.tick();
    for (auto _ : state) {
        state.PauseTiming();
        runtime.root().gotoAndStop("monkeychoice");
        state.ResumeTiming();
        runtime.root().gotoAndStop("menu");
    }
    rt::Clip* last = runtime.root().find(game::stageButtonPath(game::kStages));
    if (!last || last->frame() != 2) state.SkipWithError("the menu did not mark stage 44");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MenuArrivalAllSet)->Unit(benchmark::kMicrosecond);

}  // namespace
