// One enemy-movement frame (pose gather, cast generation, batched sphere
// casts, movement calculation and the delivery of the previous frame's
// results) at 1,000, 5,000 and 10,000 enemies of the authored arena, on every
// core and in synchronous mode, with the main thread's share of it
// (main_thread_ns_per_enemy: the time spent in BeginIteration); the main
// thread's work alone (hand-off and delivery; the jobs are completed outside
// the timed part); and, for comparison, the physics layer's batched casts
// alone over the same commands on the same arena.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <span>
#include <vector>

#include "bench/BenchScene.h"
#include "content/Game.h"
#include "content/arena/Arena.h"
#include "game/enemies/EnemyMovementRaycastGeneratorJob.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/jobs/TransformAccessArray.h"
#include "platform/engine/physics/PhysicsCommands.h"

namespace {

using namespace engine;

// An arena with `enemies` registered enemies, stepped until the system runs.
struct BenchArena {
    explicit BenchArena(int enemies) {
        engine = bench::StartEngine("ovrel-bench-enemies", "Arena", true);
        arena = content::BuildArena(content::GameSetup{}, bench::ArenaFor(enemies));
        // Let the system start and register everyone.
        Jobs::SetSynchronous(true);
        engine->StepFrames(4, 1.0 / 60.0);
        Jobs::SetSynchronous(false);
        system = arena.system;
    }
    ~BenchArena() { bench::StopEngine(engine); }
    std::unique_ptr<Engine> engine;
    content::Arena arena;
    game::EnemyMovementSystem* system = nullptr;
    long frame = 100;
};

// One arena at a time, rebuilt when the size changes. The last one is left
// to the process's exit: tearing an engine down after main has returned
// would outlive the job workers.
BenchArena& ArenaOf(int enemies) {
    static BenchArena* current = nullptr;
    if (!current || static_cast<int>(current->arena.enemies.size()) != enemies) {
        delete current;
        current = new BenchArena(enemies);
    }
    return *current;
}

void EnemyMovementFrame(benchmark::State& state, bool synchronous) {
    const int n = static_cast<int>(state.range(0));
    BenchArena& a = ArenaOf(n);
    Jobs::SetSynchronous(synchronous);
    std::chrono::steady_clock::duration mainThread{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        a.system->BeginIteration(a.frame++);
        mainThread += std::chrono::steady_clock::now() - start;
        a.system->EndIteration();
    }
    Jobs::SetSynchronous(false);
    state.counters["main_thread_ns_per_enemy"] =
        std::chrono::duration<double, std::nano>(mainThread).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())) / n;
    const double casts = a.system->castsLastFrame();
    state.counters["enemies"] = n;
    state.counters["casts_per_frame"] = casts;
    state.counters["ns_per_enemy"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["threads"] = synchronous ? 1 : Jobs::workerCount();
}

void BM_EnemyMovementFrame_AllCores(benchmark::State& state) {
    EnemyMovementFrame(state, false);
}
void BM_EnemyMovementFrame_Synchronous(benchmark::State& state) {
    EnemyMovementFrame(state, true);
}

// The main thread's own work of an iteration, on every core: the hand-off
// (registrations and scheduling) and the delivery. The jobs are completed
// outside the timed part.
void BM_EnemyMovementMainThread(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BenchArena& a = ArenaOf(n);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        a.system->BeginIteration(a.frame++);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        a.system->EndIteration();
    }
    state.counters["enemies"] = n;
    state.counters["ns_per_enemy"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["threads"] = Jobs::workerCount();
}

// The batched casts alone, over the commands the generator makes for the
// same arena.
void BM_EnemyArenaBatchedCastsOnly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BenchArena& a = ArenaOf(n);
    game::EnemyMovementSystem& s = *a.system;
    const int L = static_cast<int>(s.raycastLocalDirections.size());
    NativeArray<Vector3> dirs(L, Allocator::Persistent);
    dirs.CopyFrom(s.raycastLocalDirections);
    NativeArray<game::EnemyMovementRaycastGeneratorJob::EnemyPose> poses(n, Allocator::Persistent);
    poses.CopyFrom(std::span(s.poses().AsSpan().data(), static_cast<std::size_t>(n)));
    NativeArray<SpherecastCommand> commands(n * (L + 2), Allocator::Persistent);
    NativeArray<RaycastHit> hits(n * (L + 2), Allocator::Persistent);
    game::EnemyMovementRaycastGeneratorJob gen;
    gen.distance = s.castDistance;
    gen.radius = s.castRadius;
    gen.orientationBlend = s.castOrientationBlend;
    gen.playerPos = a.arena.player->transform().position();
    gen.queryParams = QueryParameters{s.obstacleMask, false, QueryTriggerInteraction::Ignore, false};
    gen.localDirections = dirs;
    gen.poses = poses;
    gen.commands = commands;
    gen.Schedule(n, 64).Complete();
    for (auto _ : state) {
        SpherecastCommand::ScheduleBatch(commands, hits, 32, 1).Complete();
    }
    state.counters["enemies"] = n;
    state.counters["casts_per_frame"] = commands.Length();
    dirs.Dispose();
    poses.Dispose();
    commands.Dispose();
    hits.Dispose();
}

// Job granularity at 10,000 enemies: the pose gather and the batched casts
// with the batch size given, on every core (the figures beside the
// constants in EnemyMovementSystem.h come from these).
void BM_EnemyGatherBatch(benchmark::State& state) {
    BenchArena& a = ArenaOf(10000);
    const auto& bodies = a.system->bodies();
    const auto& meshes = a.system->meshes();
    std::vector<game::EnemyMovementSystem::EnemyPose> poses(10000);
    game::EnemyMovementSystem::EnemyPose* out = poses.data();
    for (auto _ : state) {
        TransformAccessArray::ScheduleRead(10000, static_cast<int>(state.range(0)),
                                           [&bodies, &meshes, out](int begin, int end) {
                                               for (int i = begin; i < end; ++i)
                                                   out[i] = {bodies.Position(i), meshes.Rotation(i)};
                                           })
            .Complete();
    }
}

void BM_EnemyCastBatch(benchmark::State& state) {
    BenchArena& a = ArenaOf(10000);
    game::EnemyMovementSystem& s = *a.system;
    s.BeginIteration(a.frame++);
    s.EndIteration();
    const int casts = s.castsLastFrame();
    NativeArray<SpherecastCommand> commands(casts, Allocator::Persistent);
    NativeArray<RaycastHit> hits(casts, Allocator::Persistent);
    // The commands of the last frame, rebuilt from the same poses.
    const int L = static_cast<int>(s.raycastLocalDirections.size());
    NativeArray<Vector3> dirs(L, Allocator::Persistent);
    dirs.CopyFrom(s.raycastLocalDirections);
    NativeArray<game::EnemyMovementRaycastGeneratorJob::EnemyPose> poses(10000, Allocator::Persistent);
    poses.CopyFrom(std::span(s.poses().AsSpan().data(), 10000));
    game::EnemyMovementRaycastGeneratorJob gen;
    gen.distance = s.castDistance;
    gen.radius = s.castRadius;
    gen.playerPos = a.arena.player->transform().position();
    gen.queryParams = QueryParameters{s.obstacleMask, false, QueryTriggerInteraction::Ignore, false};
    gen.localDirections = dirs;
    gen.poses = poses;
    gen.commands = commands;
    gen.Schedule(10000, 64).Complete();
    for (auto _ : state)
        SpherecastCommand::ScheduleBatch(commands, hits, static_cast<int>(state.range(0)), 1).Complete();
    dirs.Dispose();
    poses.Dispose();
    commands.Dispose();
    hits.Dispose();
}

}  // namespace

// Grouped by size, so each arena is built once: all cores, synchronous, and
// the casts alone, side by side.
const bool registered = [] {
    for (int n : {1000, 5000, 10000}) {
        benchmark::RegisterBenchmark("BM_EnemyMovementFrame_AllCores", BM_EnemyMovementFrame_AllCores)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_EnemyMovementFrame_Synchronous", BM_EnemyMovementFrame_Synchronous)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_EnemyArenaBatchedCastsOnly", BM_EnemyArenaBatchedCastsOnly)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        if (n == 10000)
            benchmark::RegisterBenchmark("BM_EnemyMovementMainThread", BM_EnemyMovementMainThread)
                ->Arg(n)
                ->Unit(benchmark::kMicrosecond)
                ->UseManualTime();
    }
    benchmark::RegisterBenchmark("BM_EnemyGatherBatch", BM_EnemyGatherBatch)
        ->RangeMultiplier(4)
        ->Range(16, 1024)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_EnemyCastBatch", BM_EnemyCastBatch)
        ->RangeMultiplier(2)
        ->Range(8, 256)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();
