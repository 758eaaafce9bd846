// One collectible-movement frame at 1,000 and 10,000 pick-ups (the system's
// whole array, half of them inside the magnet range), against a plain loop
// doing the same per-pick-up work (horizontal distance, pull, spin, move)
// over the same objects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchScene.h"
#include "game/economy/CurrencyCollectibleMovementSystem.h"
#include "game/economy/ResourceCollectable.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerStatManager.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/Engine.h"

namespace {

using namespace engine;

// Owns one engine with a player and `n` pick-ups, shared by both benchmarks of that size. The raw
// pointers refer to objects made inside that engine, so they are good only until the destructor
// drops it.
struct BenchPickups {
    explicit BenchPickups(int n) : count(n) {
        engine = bench::StartEngine("ovrel-bench-pickups", "Pickups", false);
        engine->Build([&] {
            auto* stats = GameObject::Create("Stats")->AddComponent<game::PlayerStatManager>();
            stats->stats = {std::make_shared<game::Stat>(100.0f, game::Stat::Type::MaxHealth),
                            std::make_shared<game::Stat>(5.0f, game::Stat::Type::MoveSpeed)};
            GameObject* p = GameObject::Create("Player");
            p->AddComponent<game::PlayerUnit>();
            p->AddComponent<game::PlayerMovementController>();
            p->AddComponent<game::PlayerAccessor>();
            player = &p->transform();
            system = GameObject::Create("Pickups")->AddComponent<game::CurrencyCollectibleMovementSystem>();
            system->magnetRange = 5;
            system->collectRange = 0;  // nothing leaves the array while measuring
            // In the plain loop a pass of 1/60 s pulls a pick-up by 0.01 / 60, about 0.00017
            // units, so the near half stays on its ring over thousands of passes.
            system->speed = 0.01f;
            for (int i = 0; i < n; ++i) {
                // Half on a ring inside the magnet range, half far outside it.
                const float angle = static_cast<float>(i) * 0.618f;
                // Even `i` gives 2 to 4.4 units, under the magnet range of 5; odd `i` gives 20 to
                // 32. For i = 8 the radius is 2 + 1 * 0.4 = 2.4, for i = 15 it is 20 + 2 = 22.
                const float radius =
                    i % 2 == 0 ? 2 + static_cast<float>(i % 7) * 0.4f : 20 + static_cast<float>(i % 13);
                GameObject* g = GameObject::Create("Gem");
                g->transform().SetPosition({radius * std::cos(angle), 0.5f, radius * std::sin(angle)});
                GameObject* mesh = GameObject::Create("Mesh", &g->transform());
                auto* c = g->AddComponent<game::ResourceCollectable>();
                c->mesh = &mesh->transform();
                c->rotationSpeed = 90;
                pickups.push_back(c);
            }
        });
        engine->StepFrames(3, 1.0 / 60.0);
        // Handed over after three frames and followed by three more, so start-up work stays out of
        // the measurement.
        for (auto* c : pickups) system->AddBehaviour(c);
        engine->StepFrames(3, 1.0 / 60.0);
    }
    ~BenchPickups() { bench::StopEngine(engine); }
    int count;
    std::unique_ptr<Engine> engine;
    Transform* player = nullptr;
    game::CurrencyCollectibleMovementSystem* system = nullptr;
    std::vector<game::CollectibleController*> pickups;
};

// Keeps one scene and rebuilds it when the size changes. The old one must go first: its destructor
// resets the engine's statics, which would hit a new scene already built.
BenchPickups& PickupsOf(int n) {
    static BenchPickups* current = nullptr;
    if (!current || current->count != n) {
        delete current;
        current = new BenchPickups(n);
    }
    return *current;
}

void Report(benchmark::State& state, int n) {
    state.counters["pickups"] = n;
    // Inverting the rate gives time / (iterations * n), in seconds: 20 us per iteration at 1,000
    // pick-ups comes out as 20 ns each.
    state.counters["ns_per_pickup"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CollectibleSystemFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BenchPickups& b = PickupsOf(n);
    // Called directly instead of stepping the engine, so the rest of a frame is not in the figure.
    for (auto _ : state) b.system->MovePickups();
    Report(state, n);
}

// The same work written straight over the objects (each pick-up still asks
// whether the player lives, as a pick-up does): no array rebuild, no virtual
// update, no argument record.
void BM_CollectiblePlainLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BenchPickups& b = PickupsOf(n);
    // The ranges and speed come from the system, so a change to the scene's settings reaches both
    // benchmarks.
    const float dt = 1.0f / 60, t = 10, magnet = b.system->magnetRange, collect = b.system->collectRange,
                speed = b.system->speed;
    const Vector3 p = b.player->position();
    // 90 matches the `rotationSpeed` given to the pick-ups: 1.5 degrees per pass.
    const Quaternion spin = Quaternion::Euler(0, 90 * dt, 0);
    int collected = 0;
    for (auto _ : state) {
        for (game::CollectibleController* c : b.pickups) {
            Transform& tr = c->transform();
            const Vector3 at = tr.position();
            const float dx = p.x - at.x, dz = p.z - at.z;
            // The added 0.001 keeps the division by `d` below valid for a pick-up exactly at the
            // player's position.
            const float d = std::sqrt(dx * dx + dz * dz) + 0.001f;
            Vector3 movement{};
            if (d < magnet) {
                // The fraction of the offset to cover in this pass; `std::min` caps it at 1, so a
                // pick-up cannot overshoot the player.
                const float step = std::min(d, dt * speed) / d;
                movement = {dx * step, 0, dz * step};
            }
            Transform& mesh = *c->mesh.get();
            mesh.SetLocalRotation(mesh.localRotation() * spin);
            // Tested after the spin, so a pick-up not yet active turns without moving.
            if (c->activationTimestamp > t) continue;
            const game::PlayerUnit* unit = game::PlayerAccessor::LiveUnit();
            if (!unit || !unit->IsAlive()) continue;
            // Written even when `movement` is zero, so the far half pays for a position write too.
            tr.SetPosition(at + movement);
            collected += d < collect;
        }
        // With a collect range of 0 the count stays 0; this still makes the compiler produce it.
        benchmark::DoNotOptimize(collected);
    }
    Report(state, n);
}

}  // namespace

// The initializer runs before `main`, so the benchmarks are registered by then. Going size by size
// lets both share a scene, which is built twice rather than four times.
const bool registered = [] {
    for (int n : {1000, 10000}) {
        benchmark::RegisterBenchmark("BM_CollectibleSystemFrame", BM_CollectibleSystemFrame)
            ->Arg(n)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_CollectiblePlainLoop", BM_CollectiblePlainLoop)
            ->Arg(n)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();
