// One spawner's burst: 100 and 500 enemies of the authored melee kind taken
// in one frame from a pool filled beforehand (placed within the radius with
// a wall check, health and speed scaled, the death handler subscribed),
// against a plain loop taking as many from the same pool and placing them
// at a fixed spot, on one core.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchScene.h"
#include "content/Game.h"
#include "content/enemies/CombatPrefabs.h"
#include "content/scenes/Scenes.h"
#include "game/dungeon/EnemySpawnManager.h"
#include "game/dungeon/EnemySpawner.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyUnit.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/physics/Collider.h"

namespace {

using namespace engine;

// A pool of `enemies` melee enemies, one spawner and walls around it. Jobs stay synchronous for
// the scene's whole life, and the destructor switches that back.
struct SpawnScene {
    explicit SpawnScene(int enemies) : count(enemies) {
        engine = bench::StartEngine("ovrel-bench-spawner", "Spawn", true);
        recipe = content::CombatRecipe("Enemy.Melee");
        engine->Build([&] {
            // Set before the manager receives the recipe, so the pool can be filled for a full
            // burst ahead of the timing.
            recipe->startingPoolSize = enemies;
            GameObject::Create("Pools")->AddComponent<ovrel::PoolingManager>()->poolRecipes = {recipe};
            GameObject::Create("EnemyMovementSystem")->AddComponent<game::EnemyMovementSystem>();
            for (int i = 0; i < 8; ++i) {  // walls around the spawner for its casts to meet
                GameObject* wall = GameObject::Create("Wall");
                wall->SetLayer(8);
                // The first four walls run along z = 9 and the rest along x = 9, 6 units apart: i
                // = 1 lands at (-3, 1, 9), i = 5 at (9, 1, -3). All have their centres closer than
                // 13 units to the origin.
                wall->transform().SetPosition(
                    {i < 4 ? -9.0f + 6.0f * i : 9.0f, 1, i < 4 ? 9.0f : -9.0f + 6.0f * (i - 4)});
                wall->AddComponent<BoxCollider>()->SetSize({4, 2, 4});
            }
            GameObject* root = GameObject::Create("Spawners");
            root->AddComponent<game::EnemySpawnManager>();
            GameObject* s = GameObject::Create("Spawner", &root->transform());
            spawner = s->AddComponent<game::EnemySpawner>();
            spawner->spawnRadius = 12;
            // Bit 8 selects the layer the walls were put on; the two must change together.
            spawner->obstacleLayerMask = 1 << 8;
            spawner->maxSpawnDistance = 0;
        });
        Jobs::SetSynchronous(true);
        engine->StepFrames(4, 1.0 / 60.0);
    }
    ~SpawnScene() {
        Jobs::SetSynchronous(false);
        bench::StopEngine(engine);
    }
    // Every enemy back in its pool, no handler left on it.
    void ReturnAll() {
        // Covers enemies taken by either benchmark. The handler comes off before `Dispose`, since
        // a pooled enemy is used again and would otherwise carry the old subscription into its
        // next burst.
        for (game::EnemyPoolable* e : engine->FindObjectsOfType<game::EnemyPoolable>()) {
            if (e->insidePool) continue;
            if (game::EnemyUnit* u = e->unit.get())
                u->DeathEvent.Remove<&game::EnemySpawner::OnEnemyDeath>(spawner);
            e->Dispose();
        }
    }
    std::unique_ptr<Engine> engine;
    std::shared_ptr<ovrel::PoolRecipe> recipe;
    game::EnemySpawner* spawner = nullptr;
    int count;
};

// The old scene is deleted before the new one is built: its destructor turns synchronous mode off
// and resets statics, which would undo the new scene's set-up.
SpawnScene& SceneOf(int enemies) {
    static SpawnScene* current = nullptr;
    if (!current || current->count != enemies) {
        delete current;
        current = new SpawnScene(enemies);
    }
    return *current;
}

void SpawnerBurst(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SpawnScene& s = SceneOf(n);
    for (auto _ : state) {
        // Returning the last burst and refilling the spawner's list are not timed, so the figure
        // covers `SpawnEnemies` alone.
        state.PauseTiming();
        s.ReturnAll();
        // Set afresh for each burst, whatever the previous one left in it. The plain loop uses the
        // same 40 and 3 for health and speed.
        s.spawner->spawnInfo = {{s.recipe, n, 40, 3}};
        state.ResumeTiming();
        s.spawner->SpawnEnemies();
    }
    state.counters["enemies"] = n;
    // Time per enemy, in seconds: a 1 ms burst of 500 comes out as 2 us.
    state.counters["per_enemy"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void PlainPoolLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SpawnScene& s = SceneOf(n);
    // Fetched after `SceneOf`, which may have replaced the engine and its manager with it.
    ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get();
    for (auto _ : state) {
        state.PauseTiming();
        s.ReturnAll();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            // The position is set through the callback, with no search for a free spot; health and
            // speed follow on the enemy returned.
            auto* e = pools->Request<game::EnemyPoolable>(*s.recipe, [](ovrel::StandardPoolable& p) {
                p.transform().SetPosition({1, 0, 1});
            });
            e->unit->SetMaxHealth(40);
            e->movement->SetSpeed(3);
        }
    }
    state.counters["enemies"] = n;
    state.counters["per_enemy"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// In registration order the sizes run 100, 500, 100, 500, so the scene is rebuilt at each change,
// outside the timed loops.
BENCHMARK(SpawnerBurst)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPoolLoop)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
