// Unloading an arena of 1,000 and 10,000 enemies, each with a running tween
// on it: every destroyed object reaches the tween runner, so the unload should
// grow with the number of enemies, not with enemies x tweens. Only the scene
// switch is timed; the arena is built and the engine dropped outside.
//
// BM_ArenaTeardown unloads with cold caches: the set-up's frames leave a
// 1,000-enemy arena (about 9,000 objects and 27,000 components) whole in a
// server's last-level cache, which a 10,000-enemy one and a phone's cache do
// not hold, so a warm 1,000 would compare cache hits with memory reads.
// BM_ArenaTeardownWarm unloads right after the frames, to show that gap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/BenchScene.h"
#include "content/Game.h"
#include "content/arena/Arena.h"
#include "game/enemies/EnemyPoolable.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/jobs/Jobs.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace engine;

// Writes a buffer several times the largest cache, so that what the set-up
// touched is no longer cached.
void EvictCaches() {
    static std::vector<char> buffer = [] {
        std::size_t largest = std::size_t{32} << 20;
        for (const auto& cache : benchmark::CPUInfo::Get().caches)
            largest = std::max(largest, static_cast<std::size_t>(cache.size));
        return std::vector<char>(4 * largest);
    }();
    for (std::size_t i = 0; i < buffer.size(); i += 64) buffer[i] = static_cast<char>(buffer[i] + 1);
    benchmark::ClobberMemory();
}

void Teardown(benchmark::State& state, bool cold) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto e = bench::StartEngine("ovrel-bench-teardown", "Arena", true);
        e->RegisterScene(11, "Empty", [] {});
        const content::Arena arena = content::BuildArena(content::GameSetup{}, bench::ArenaFor(n));
        std::vector<float> values(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            float* v = &values[static_cast<std::size_t>(i)];
            tween::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1000.0f)
                ->SetTarget(arena.enemies[static_cast<std::size_t>(i)]->gameObject());
        }
        Jobs::SetSynchronous(true);
        e->StepFrames(2, 1.0 / 60.0);
        if (cold) EvictCaches();
        state.ResumeTiming();
        e->LoadScene(11);
        state.PauseTiming();
        benchmark::DoNotOptimize(tween::TweenManager::current().activeCount());
        bench::StopEngine(e);
        state.ResumeTiming();
    }
    state.counters["enemies"] = n;
    state.counters["tweens"] = n;
}
void BM_ArenaTeardown(benchmark::State& state) {
    Teardown(state, true);
}
void BM_ArenaTeardownWarm(benchmark::State& state) {
    Teardown(state, false);
}
BENCHMARK(BM_ArenaTeardown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArenaTeardownWarm)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
