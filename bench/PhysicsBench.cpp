// 10,000 sphere casts against 2,000 colliders: as one batched job on the job
// workers (all cores, and limited to 8), the same batch in synchronous mode,
// as single casts on the main thread, and as a brute-force scan of every
// collider for each cast. Run with --benchmark_repetitions=N to get the
// "min" figures.
#include <benchmark/benchmark.h>

#include <oneapi/tbb/global_control.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/physics/ColliderSnapshot.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsCommands.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "tests/support/BruteForceCasts.h"

namespace {

using namespace engine;

constexpr int kColliders = 2000;
constexpr int kCasts = 10000;

// A level of 2,000 mixed obstacles over 200 m x 200 m and 10,000 short casts
// (the enemy steering fan: 0.5 m spheres over 6 m).
struct Scene {
    Engine engine;
    NativeArray<SpherecastCommand> commands{kCasts, Allocator::Persistent};
    NativeArray<RaycastHit> results{kCasts, Allocator::Persistent};

    Scene() {
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> pos(-100, 100), size(0.5f, 3), unit(-1, 1);
        engine.Build([&] {
            for (int i = 0; i < kColliders; ++i) {
                GameObject* g = GameObject::Create("obstacle");
                g->transform().SetPosition({pos(rng), 0, pos(rng)});
                g->transform().SetRotation(Quaternion::Euler(0, pos(rng) * 3, 0));
                switch (i % 3) {
                    case 0:
                        g->AddComponent<SphereCollider>()->SetRadius(size(rng) * 0.5f);
                        break;
                    case 1:
                        g->AddComponent<BoxCollider>()->SetSize({size(rng), 2, size(rng)});
                        break;
                    default:
                        g->AddComponent<CapsuleCollider>()->SetRadius(size(rng) * 0.3f);
                }
            }
        });
        for (int i = 0; i < kCasts; ++i) {
            SpherecastCommand c;
            c.origin = {pos(rng), 0.5f, pos(rng)};
            c.direction = Vector3{unit(rng), 0, unit(rng)}.normalized();
            if (c.direction == Vector3::zero()) c.direction = Vector3::forward();
            c.radius = 0.5f;
            c.distance = 6;
            c.queryParameters.layerMask = -1;
            c.queryParameters.hitTriggers = QueryTriggerInteraction::Ignore;
            commands[i] = c;
        }
        Physics::SyncTransforms();
    }
    ~Scene() {
        commands.Dispose();
        results.Dispose();
    }
};

void RunBatch(benchmark::State& state, bool synchronous, int threads = 0) {
    Scene s;
    // A thread limit (the argument; 0 = all cores) for the figure on 8 cores.
    std::optional<tbb::global_control> limit;
    if (threads > 0)
        limit.emplace(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(threads));
    Jobs::SetSynchronous(synchronous);
    for (auto _ : state) {
        SpherecastCommand::ScheduleBatch(s.commands, s.results, 32, 1).Complete();
        benchmark::ClobberMemory();
    }
    Jobs::SetSynchronous(false);
    state.SetItemsProcessed(state.iterations() * kCasts);
    state.counters["workers"] = synchronous ? 1 : Jobs::workerCount();
}

// The fastest repetition: the machine may be shared, and the least disturbed
// run shows what the code does.
double Min(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

void BM_SphereCasts_BatchedJob(benchmark::State& state) {
    RunBatch(state, false, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SphereCasts_BatchedJob)
    ->Arg(0)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Min);

void BM_SphereCasts_BatchedSynchronous(benchmark::State& state) {
    RunBatch(state, true);
}
BENCHMARK(BM_SphereCasts_BatchedSynchronous)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Min);

void BM_SphereCasts_SingleQueries(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < kCasts; ++i) {
            const SpherecastCommand& c = s.commands[i];
            RaycastHit hit;
            hits += Physics::SphereCast(c.origin, c.radius, c.direction, hit, c.distance, -1,
                                        QueryTriggerInteraction::Ignore);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kCasts);
}
BENCHMARK(BM_SphereCasts_SingleQueries)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Min);

void BM_SphereCasts_BruteForceScan(benchmark::State& state) {
    Scene s;
    auto snap = s.engine.service<PhysicsWorld>().Snapshot();
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < kCasts; ++i) {
            const SpherecastCommand& c = s.commands[i];
            RaycastHit hit;
            hits += testing_support::CastBruteForce(*snap, c.origin, c.radius, c.direction, c.distance,
                                                    QueryFilter{-1, false}, hit);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kCasts);
}
BENCHMARK(BM_SphereCasts_BruteForceScan)->Unit(benchmark::kMillisecond)->UseRealTime();

// Rebuilding the snapshot and grid after the colliders moved (once per frame
// in a scene where things move).
void BM_ColliderSnapshotRebuild(benchmark::State& state) {
    Scene s;
    auto& world = s.engine.service<PhysicsWorld>();
    GameObject* mover = GameObject::Create("mover");
    float x = 0;
    for (auto _ : state) {
        mover->transform().SetPosition({x += 0.01f, 0, 0});
        benchmark::DoNotOptimize(world.Snapshot());
    }
}
BENCHMARK(BM_ColliderSnapshotRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
