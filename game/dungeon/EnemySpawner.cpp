/*
 * Takes a spawner from set-up to its burst and then follows its enemies' deaths. Awake finds the
 * manager, Start prepares pools and lowers the counts, and Update polls the player's distance
 * until SpawnEnemies runs. Deaths come back through OnEnemyDeath to the manager, whose record
 * ApplyRecordedDeaths reads in a later scene. The listening_ list holds the units whose death
 * event still points here.
 */
#include "game/dungeon/EnemySpawner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/EnemySpawnManager.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyUnit.h"
#include "game/player/PlayerAccessor.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/physics/Physics.h"

namespace game {

using engine::Vector3;

void EnemySpawner::Awake() {
    // The 1 keeps the seed from being 0 on frame 0, since a xorshift generator stays at zero once
    // its state is zero.
    random = XorShift32(static_cast<std::uint32_t>(engine::Time::frameCount() + 1));
    // The random extra spreads the spawners' distance checks over different frames; a gap of 0.5
    // becomes 0.5 to 1 second.
    spawnDistanceCheckGap += engine::Random::Range(0.0f, 0.5f);
    enemySpawnManager = GetComponentInParent<EnemySpawnManager>(true);
    if (!enemySpawnManager)
        engine::Debug::LogError("EnemySpawner " + engine::Trace::PathOf(*gameObject()) +
                                    " has no EnemySpawnManager above it; its enemies spawn in full and their "
                                    "deaths are not recorded",
                                gameObject());
}

void EnemySpawner::Start() {
    if (ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get()) {
        // Spawners may share a recipe, so only the first to start creates its pool.
        for (const EnemySpawnInfo& info : spawnInfo)
            if (info.enemyRecipe && !pools->HasPool(*info.enemyRecipe))
                pools->CreatePool(info.enemyRecipe, nullptr);
    }
    ApplyRecordedDeaths();
}

int EnemySpawner::ReturnedEnemies(float elapsed, float respawnCooldown) {
    // Written as a negation so that a cooldown that is not a number is turned away too.
    if (!(respawnCooldown > 0)) return 0;
    const double r = static_cast<double>(elapsed) / static_cast<double>(respawnCooldown);
    if (!(r > 0)) return 0;  // negative or not a number
    // Converting a double beyond int's range is undefined, so it is capped first. Ordinary values
    // truncate: 150 seconds at a cooldown of 60 give 2.5, hence 2 enemies back.
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

void EnemySpawner::ApplyRecordedDeaths() {
    const DungeonManager* dungeon = DungeonManager::instance.get();
    EnemySpawnManager* manager = enemySpawnManager.get();
    if (!dungeon || !manager || !dungeon->PlayerExitedDungeonWithoutFinishing()) return;
    int returned = ReturnedEnemies(dungeon->GetElapsedTimeSinceLastDungeon(), respawnCooldown);
    EnemySpawnManager::EnemyDeathCountData& counts = manager->GetEnemyDeathCountData(*this);
    // The counts refer into the manager's record, so lowering them changes the record and later
    // kills add to what remains. With deaths 3 and 2 and 4 returned, the first entry drops to 0
    // and the second to 1; authored counts of 5 and 5 then spawn 5 and 4.
    for (int& dead : counts.enemyDeathCounts) {
        if (returned <= 0) break;
        if (dead <= 0) continue;
        const int back = std::min(dead, returned);
        dead -= back;
        returned -= back;
    }
    // An entry without recorded deaths loses 0. A count that ends at 0 or below is skipped by the
    // burst.
    for (std::size_t k = 0; k < spawnInfo.size(); ++k)
        spawnInfo[k].spawnCount -= counts.GetEnemyDeathCount(static_cast<int>(k));
}

void EnemySpawner::Update() {
    const double now = engine::Time::time();
    if (now < spawnDistanceCheckTimestamp) return;
    spawnDistanceCheckTimestamp = now + spawnDistanceCheckGap;
    Vector3 player;
    // Without a player position the burst is not used up; the next check comes after the gap.
    if (!PlayerAccessor::TryGetPosition(player)) return;
    if (Vector3::Distance(player, transform().position()) > maxSpawnDistance) return;
    SpawnEnemies();
}

void EnemySpawner::SpawnEnemies() {
    const DungeonManager* dungeon = DungeonManager::instance.get();
    const float h = dungeon ? dungeon->GetCurrentEnemyHealthIncrease() : 0.0f;
    const float s = dungeon ? dungeon->GetCurrentEnemySpeedIncrease() : 0.0f;
    ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get();
    // Every spot is picked first, in the order the enemies come, while the
    // walls are all the physics picture holds: a placed enemy changes the
    // scene, and each cast after a change would rebuild the collider grid.
    std::vector<Vector3> spots;
    // This condition must match the one in the placing loop below, which takes the spots by a
    // running index; if they differed, that loop could read past the end.
    for (const EnemySpawnInfo& info : spawnInfo)
        if (info.spawnCount > 0 && info.enemyRecipe && pools)
            for (int i = 0; i < info.spawnCount; ++i) spots.push_back(PickSpawnPoint());
    std::size_t next = 0;
    int spawned = 0;
    for (const EnemySpawnInfo& info : spawnInfo) {
        if (info.spawnCount <= 0 || !info.enemyRecipe || !pools) continue;
        for (int i = 0; i < info.spawnCount; ++i) {
            const Vector3 at = spots[next++];
            auto* enemy = pools->Request<EnemyPoolable>(
                *info.enemyRecipe, [at](ovrel::StandardPoolable& p) { p.transform().SetPosition(at); });
            // Gives up on this entry only. The next one continues from the first unused spot, so
            // some may be left over but none is used twice.
            if (!enemy) break;
            ++spawned;
            if (EnemyUnit* unit = enemy->unit.get()) {
                // The increase is a fraction of the base value: 0.5 turns 100 health into 150, and
                // 0 leaves it unchanged.
                unit->SetMaxHealth((h + 1) * info.maxHp);
                unit->DeathEvent.Add<&EnemySpawner::OnEnemyDeath>(this);
                listening_.emplace_back(unit);
            }
            if (EnemyMovementController* movement = enemy->movement.get())
                movement->SetSpeed((s + 1) * info.speed);
        }
    }
    spawned_ = true;
    engine::Trace::Write("spawner burst: " + engine::Trace::PathOf(*gameObject()) +
                         " enemies=" + std::to_string(spawned));
    SetEnabled(false);
}

Vector3 EnemySpawner::PickSpawnPoint() {
    const float d = engine::Random::Range(0.0f, spawnRadius);
    const float theta = random.NextFloat() * 359.0f;
    // Turning a forward vector of length d about the up axis keeps it level, so the spot lies
    // exactly d metres away.
    const Vector3 offset = engine::Quaternion::AngleAxis(theta, Vector3::up()) * Vector3{0, 0, d};
    const Vector3 origin = transform().position();
    // With d = 0 there is no direction to cast along: the enemy stands on the spawner.
    if (d > 0) {
        engine::RaycastHit hit;
        // Cast one metre above the spawner and no farther than the spot, so walls beyond it don't
        // matter.
        if (engine::Physics::Raycast(origin + Vector3{0, 1, 0}, offset, hit, d, obstacleLayerMask)) {
            // Steps back one metre along the level direction: a wall hit 4 metres out along z puts
            // the enemy at 3.
            const Vector3 flat = Vector3{offset.x, 0, offset.z}.normalized();
            return {hit.point.x - flat.x, 0, hit.point.z - flat.z};
        }
    }
    return {origin.x + offset.x, 0, origin.z + offset.z};
}

void EnemySpawner::OnEnemyRequested(ovrel::StandardPoolable& poolable) {
    poolable.transform().SetPosition(PickSpawnPoint());
}

void EnemySpawner::OnEnemyDeath(EnemyUnit& enemy) {
    // Units are pooled and may be used again, so a subscription left in place would report a later
    // death here too.
    enemy.DeathEvent.Remove<&EnemySpawner::OnEnemyDeath>(this);
    // Also drops references to units that no longer exist.
    std::erase_if(listening_, [&](const engine::Ref<EnemyUnit>& r) { return !r || r.get() == &enemy; });
    EnemySpawnManager* manager = enemySpawnManager.get();
    const EnemyPoolable* poolable = enemy.poolable.get();
    if (!manager || !poolable || !poolable->enemyRecipe) return;
    // Kinds are told apart by recipe object, and the first matching entry takes the death even if
    // another entry shares the recipe.
    for (std::size_t k = 0; k < spawnInfo.size(); ++k) {
        if (spawnInfo[k].enemyRecipe.get() == poolable->enemyRecipe.get()) {
            manager->AddEnemyDeath(*this, static_cast<int>(k));
            return;
        }
    }
}

void EnemySpawner::OnDestroy() {
    // Enemies still alive may outlast the spawner, and their death event must not call into a
    // destroyed object.
    for (const engine::Ref<EnemyUnit>& r : listening_)
        if (EnemyUnit* unit = r.get()) unit->DeathEvent.Remove<&EnemySpawner::OnEnemyDeath>(this);
    listening_.clear();
}

}  // namespace game
