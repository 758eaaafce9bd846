// Health bars writing their fill into a property block and applying it to
// their renderer, against the same floats written into a plain array.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/MaterialPropertyBlock.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Shader.h"

namespace {

constexpr int kBars = 10000;

// One frame's writes of 10,000 bars: "_Ratio" into each bar's block, then the
// block applied to its renderer.
void BM_HealthBarRatioWriteAndApply10k(benchmark::State& state) {
    engine::Engine e;
    const int ratio = engine::Shader::PropertyToID("_Ratio");
    std::vector<engine::MeshRenderer*> renderers;
    std::vector<engine::MaterialPropertyBlock> blocks(kBars);
    for (int i = 0; i < kBars; ++i)
        renderers.push_back(engine::GameObject::Create("bar")->AddComponent<engine::MeshRenderer>());
    float value = 0.5f;
    for (auto _ : state) {
        value = value > 0.9f ? 0.1f : value + 0.01f;
        for (int i = 0; i < kBars; ++i) {
            blocks[static_cast<std::size_t>(i)].SetFloat(ratio, value);
            renderers[static_cast<std::size_t>(i)]->SetPropertyBlock(blocks[static_cast<std::size_t>(i)]);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_HealthBarRatioWriteAndApply10k);

// The same 10,000 floats written into a plain array.
void BM_PlainFloatArrayWrite10k(benchmark::State& state) {
    std::vector<float> ratios(kBars);
    float value = 0.5f;
    for (auto _ : state) {
        value = value > 0.9f ? 0.1f : value + 0.01f;
        for (float& r : ratios) r = value;
        benchmark::DoNotOptimize(ratios.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(BM_PlainFloatArrayWrite10k);

}  // namespace
