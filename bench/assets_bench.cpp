// Loading data of an extreme shape stays fast: a class with 100,000 children loads, and a chain of
// 30,000 nested classes fails on the nesting limit, both well under a second. The bare JSON parse of
// the same text is measured beside them: the whole load should take about twice as long as the parse.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets.h"

namespace {

std::string wideJson(int children) {
    std::string j = R"({"classes": {"Leaf": {}, "GameRoot": {"children": [)";
    for (int i = 0; i < children; ++i)
        j += (i ? "," : "") + std::string(R"({"name": "c)") + std::to_string(i) + R"(", "class": "Leaf", "frame": 1, "depth": )" +
             std::to_string(i) + "}";
    return j + "]}}}";
}

std::string chainJson(int classes) {
    std::string j = R"({"classes": {"GameRoot": {}, )";
    for (int i = 0; i < classes; ++i) {
        j += "\"c" + std::to_string(i) + "\": {";
        if (i + 1 < classes) j += R"("children": [{"name": "n", "class": "c)" + std::to_string(i + 1) + R"(", "frame": 1}])";
        j += i + 1 < classes ? "}, " : "}";
    }
    return j + "}}";
}

// Returns whether the text loaded.
bool load(const std::string& text) {
    rt::AssetLibrary lib;
    try {
        rt::loadAssetText(lib, text, "bench.json");
        rt::finishAssets(lib);
        return true;
    } catch (const rt::AssetError&) {
        return false;
    }
}

void BM_LoadClassWithManyChildren(benchmark::State& state) {
    const std::string text = wideJson(static_cast<int>(state.range(0)));
    bool loaded = false;
    for (auto _ : state) loaded = load(text);
    if (!loaded) state.SkipWithError("the wide class did not load");
}
BENCHMARK(BM_LoadClassWithManyChildren)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadDeepChain(benchmark::State& state) {
    const std::string text = chainJson(static_cast<int>(state.range(0)));
    bool loaded = true;
    for (auto _ : state) loaded = load(text);
    if (loaded) state.SkipWithError("a chain past the nesting limit loaded");
}
BENCHMARK(BM_LoadDeepChain)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_ParseOnly(benchmark::State& state) {
    const std::string text = state.range(0) ? wideJson(100000) : chainJson(30000);
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetLabel(state.range(0) ? "the wide class's text" : "the chain's text");
}
BENCHMARK(BM_ParseOnly)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
