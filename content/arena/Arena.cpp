/*
 * Assembles a combat scene in two phases. One Build call creates the pools, movement system,
 * player, camera and obstacles, and the enemies are then requested from those pools. The second
 * phase reaches the pooling manager through its static instance and the player through the Arena,
 * so it depends on the first having finished. Positions come from seeded generators, so the same
 * options repeat the same sequence of draws.
 */
#include "content/arena/Arena.h"

#include <algorithm>
#include <random>

#include "content/definitions/Definition.h"
#include "content/enemies/CombatLayers.h"
#include "content/enemies/CombatPrefabs.h"
#include "content/scenes/Scenes.h"
#include "game/enemies/ChaseState.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyMovementSystem.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyStateMachine.h"
#include "game/enemies/EnemyUnit.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerRangedController.h"
#include "game/player/PlayerUnit.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/Camera.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

Arena BuildArena(const GameSetup& setup, const ArenaOptions& o) {
    Arena arena;
    // Each obstacle takes its draws in a fixed order: angle, distance, yaw, then size. Adding or
    // moving a draw changes the layout that a given seed produces.
    std::mt19937 rng(o.seed);
    std::uniform_real_distribution<float> unit(0, 1);
    engine::Engine::Current().Build([&] {
        auto* pools = GameObject::Create("PoolingManager")->AddComponent<ovrel::PoolingManager>();
        for (const char* kind : kEnemyKinds) {
            pools->poolRecipes.push_back(CombatRecipe(std::string("Enemy.") + kind));
            for (auto& effect : EnemyEffectRecipes(kind)) pools->poolRecipes.push_back(std::move(effect));
        }
        pools->poolRecipes.push_back(CombatRecipe("PlayerBullet"));
        // The damage numbers are optional: a bad definition is logged and the arena still builds.
        // The same error from the movement system or the player is not caught here.
        try {
            BuildDamageNumbers(setup, *pools);
        } catch (const DefinitionError& e) {
            engine::Debug::LogError(std::string("The damage numbers are not built: ") + e.what());
        }

        auto* systemObject = GameObject::Create("EnemyMovementSystem");
        arena.system = systemObject->AddComponent<game::EnemyMovementSystem>();
        ConfigureMovementSystem(*arena.system, setup);

        BuildPlayer(setup, nullptr, PlayerAttack::Ranged);

        // A camera looking down on the middle, for the screen-space presentation.
        GameObject* camera = GameObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->transform().SetPositionAndRotation({-30, 42, -30}, engine::Quaternion::Euler(45, 45, 0));
        auto* lens = camera->AddComponent<engine::Camera>();
        lens->orthographic = true;
        lens->orthographicSize = 30;

        for (int i = 0; i < o.obstacles; ++i) {
            const float angle = unit(rng) * 2 * engine::Mathf::PI;
            // With the defaults this is 6 + 2 + u * (45 - 6 - 2), so 8 to 45. The distance is to
            // the box centre, and the added 2 equals the largest half length of a box, (1 + 3) /
            // 2.
            const float r = o.clearRadius + 2 + unit(rng) * (o.obstacleRadius - o.clearRadius - 2);
            GameObject* g = GameObject::Create("Obstacle");
            g->SetLayer(kObstacleLayer);
            // A box 2 high centred at y = 1 stands on the plane y = 0.
            g->transform().SetPosition({r * std::cos(angle), 1, r * std::sin(angle)});
            g->transform().SetRotation(engine::Quaternion::Euler(0, unit(rng) * 180, 0));
            auto* box = g->AddComponent<engine::BoxCollider>();
            box->SetSize({1 + unit(rng) * 3, 2, 0.5f + unit(rng) * 1.5f});
            arena.obstacles.push_back(box);
        }
    });
    // Awake has run: the accessor knows the player.
    if (game::PlayerAccessor* accessor = game::PlayerAccessor::instance.get())
        arena.player = accessor->gameObject();
    // Without an accessor both player pointers stay null, and the enemies are placed around the
    // origin instead.
    if (arena.player) arena.playerUnit = arena.player->GetComponent<game::PlayerUnit>();
    SpawnArenaEnemies(arena, o);
    return arena;
}

// Appends to arena.enemies without clearing it, so a second call adds to the first. Repeating it
// with the same options and an unmoved player draws the same spots again, since only obstacles are
// tested. Does nothing when there is no pooling manager.
void SpawnArenaEnemies(Arena& arena, const ArenaOptions& o) {
    ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get();
    if (!pools) return;
    // A generator separate from the obstacles' one, so the number of obstacles does not shift
    // where its sequence starts. Seed 1 gives 7920; large seeds wrap, as the arithmetic is
    // unsigned.
    std::mt19937 rng(o.seed * 7919u + 1);
    std::uniform_real_distribution<float> unit(0, 1);
    const Vector3 centre = arena.player ? arena.player->transform().position() : Vector3::zero();
    // Every spot first, against the obstacles alone (the physics picture
    // stays the same while nothing is spawned), then the spawns.
    std::vector<Vector3> spots;
    // A negative count cast straight to size_t would ask for an enormous reservation. Clamped to 0
    // it reserves nothing, and both loops are skipped.
    spots.reserve(static_cast<std::size_t>(std::max(0, o.enemies)));
    for (int i = 0; i < o.enemies; ++i) {
        Vector3 at;
        // If all 16 tries hit an obstacle, the last candidate is kept. The list therefore has one
        // spot per enemy, which the second loop relies on when it indexes by i.
        for (int attempt = 0; attempt < 16; ++attempt) {
            const float angle = unit(rng) * 2 * engine::Mathf::PI;
            const float r = o.innerRadius + unit(rng) * (o.outerRadius - o.innerRadius);
            at = centre + Vector3{r * std::cos(angle), 0, r * std::sin(angle)};
            // The probe spans heights -0.1 to 1.9 around the spot, the range the boxes fill. The
            // mask holds the obstacle layer's bit alone, so the player does not block a spot.
            if (engine::Physics::OverlapSphere(at + Vector3{0, 0.9f, 0}, 1.0f, 1 << kObstacleLayer).empty())
                break;
        }
        spots.push_back(at);
    }
    for (int i = 0; i < o.enemies; ++i) {
        // Kinds take turns: i = 0, 1, 2, 3 gives kinds 0, 1, 2, 0. The 3 must not exceed the
        // length of kEnemyKinds. A missing recipe ends the spawning, while a request that yields
        // nothing skips just that enemy.
        const auto recipe = CombatRecipe(std::string("Enemy.") + kEnemyKinds[i % 3]);
        if (!recipe) break;
        const Vector3 at = spots[static_cast<std::size_t>(i)];
        auto* enemy = pools->Request<game::EnemyPoolable>(
            *recipe, [at](ovrel::StandardPoolable& p) { p.transform().SetPosition(at); });
        if (!enemy) continue;
        enemy->unit->SetMaxHealth(o.enemyHealth);
        enemy->movement->SetSpeed(o.enemySpeed);
        auto* machine = enemy->GetComponent<game::EnemyStateMachine>();
        // An enemy lacking the machine or a chase state keeps the state it came with and is still
        // listed in the arena.
        if (auto* chase = enemy->gameObject()->GetComponentInChildren<game::ChaseState>(true);
            machine && chase)
            machine->SetCurrentState(chase);
        arena.enemies.push_back(enemy);
    }
}

}  // namespace content
