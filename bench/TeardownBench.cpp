// Unloading an arena of 1,000 and 10,000 enemies, each with a running tween
// on it: every destroyed object reaches the tween runner, so the unload should
// grow with the number of enemies, not with enemies x tweens. Only the scene
// switch is timed; the arena is built and the engine dropped outside.
#include <benchmark/benchmark.h>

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

void BM_ArenaTeardown(benchmark::State& state) {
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
BENCHMARK(BM_ArenaTeardown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
