// 10,000 sphere casts against 2,000 colliders: as one batched job on the job
// workers (all cores, and limited to 8), the same batch in synchronous mode,
// as single casts on the main thread, and as a brute-force scan of every
// collider for each cast; and, as a peer, Bullet's convexSweepTest over the
// same scene (a btCollisionWorld on a btDbvtBroadphase), single-threaded like
// our single queries. Run with --benchmark_repetitions=N to get the "min"
// figures.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <oneapi/tbb/global_control.h>

#include <algorithm>
#include <cmath>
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

// The benchmark scene rebuilt in Bullet: every collider as a collision object
// at its world pose (boxes with margin 0, so that their faces are where ours
// are; a capsule's height there is the distance between its caps' centres).
struct BulletScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    btSphereShape caster{0.5f};

    static btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }

    explicit BulletScene(const Scene&) {
        for (Collider* c : FindObjectsOfType<Collider>()) {
            const Transform& t = c->transform();
            std::unique_ptr<btCollisionShape> shape;
            if (auto* s = dynamic_cast<SphereCollider*>(c)) {
                shape = std::make_unique<btSphereShape>(s->radius());
            } else if (auto* b = dynamic_cast<BoxCollider*>(c)) {
                shape = std::make_unique<btBoxShape>(Bt(b->size() * 0.5f));
                shape->setMargin(0);
            } else if (auto* k = dynamic_cast<CapsuleCollider*>(c)) {
                shape = std::make_unique<btCapsuleShape>(k->radius(),
                                                         std::max(0.0f, k->height() - 2 * k->radius()));
            }
            if (!shape) continue;
            const Quaternion q = t.rotation();
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(
                btTransform(btQuaternion(q.x, q.y, q.z, q.w), Bt(t.TransformPoint(c->center()))));
            world.addCollisionObject(object.get());
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(object));
        }
        world.updateAabbs();
    }
    ~BulletScene() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }

    // The closest hit's distance along the cast, or a negative value.
    float Cast(const SpherecastCommand& c) {
        const btVector3 from = Bt(c.origin), to = Bt(c.origin + c.direction * c.distance);
        btCollisionWorld::ClosestConvexResultCallback hit(from, to);
        world.convexSweepTest(&caster, btTransform(btQuaternion::getIdentity(), from),
                              btTransform(btQuaternion::getIdentity(), to), hit);
        return hit.hasHit() ? hit.m_closestHitFraction * c.distance : -1;
    }
};

void BM_SphereCasts_BulletConvexSweep(benchmark::State& state) {
    Scene s;
    BulletScene bullet(s);
    // The answers first: casts that start inside a shape are left out (ours
    // skips such a shape, Bullet hits it at 0); hit or miss must agree on
    // 99.9% of the rest.
    int compared = 0, agreed = 0;
    double largestDifference = 0;
    for (int i = 0; i < kCasts; ++i) {
        const SpherecastCommand& c = s.commands[i];
        if (!Physics::OverlapSphere(c.origin, c.radius, -1, QueryTriggerInteraction::Ignore).empty())
            continue;
        RaycastHit ours;
        const bool hit = Physics::SphereCast(c.origin, c.radius, c.direction, ours, c.distance, -1,
                                             QueryTriggerInteraction::Ignore);
        const float theirs = bullet.Cast(c);
        ++compared;
        if (hit == (theirs >= 0)) {
            ++agreed;
            if (hit)
                largestDifference = std::max(largestDifference, std::fabs(double(ours.distance) - theirs));
        }
    }
    const double rate = compared ? static_cast<double>(agreed) / compared : 0;
    if (rate < 0.999) state.SkipWithError("Bullet and ours disagree on more than 0.1% of the casts");
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < kCasts; ++i) hits += bullet.Cast(s.commands[i]) >= 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kCasts);
    state.counters["compared"] = compared;
    state.counters["agreement"] = rate;
    state.counters["largest_distance_difference"] = largestDifference;
}
BENCHMARK(BM_SphereCasts_BulletConvexSweep)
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
