#pragma once
// Puts a dungeon's enemies in place: once the player comes within
// `maxSpawnDistance`, it takes all its enemies from their pools in one frame,
// scatters them within `spawnRadius` without putting them beyond walls,
// scales their health and speed by the dungeon loop, and switches itself off
// (at most one burst per scene load).
//
// At start it creates the pools its recipes lack, and, when the last run was
// left unfinished, takes the recorded deaths off its counts, less the enemies
// that have come back: one per `respawnCooldown` seconds of real time since
// the player got back to the base, earlier entries first (a cooldown not
// above 0, or a quotient that is no number, returns none; a huge one
// saturates). Each death of one of its enemies whose recipe is in its list is
// recorded with its spawn manager (the first parent that has one); a spawner
// without one logs an error, spawns its authored counts and records nothing.
#include <cstdint>
#include <vector>

#include "game/dungeon/EnemySpawnInfo.h"
#include "game/dungeon/XorShift32.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace ovrel {
class StandardPoolable;
}

namespace game {

class EnemySpawnManager;
class EnemyUnit;

class EnemySpawner : public engine::MonoBehaviour {
  public:
    std::vector<EnemySpawnInfo> spawnInfo;  // authored
    float spawnRadius = 5;                  // authored, metres
    int obstacleLayerMask = 0;              // authored
    float maxSpawnDistance = 15;            // authored, metres
    float spawnDistanceCheckGap = 0.5f;     // authored, seconds
    float respawnCooldown = 60;             // authored, seconds
    double spawnDistanceCheckTimestamp = 0;
    engine::Ref<EnemySpawnManager> enemySpawnManager;
    XorShift32 random;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // How many killed enemies have come back after `elapsed` seconds.
    static int ReturnedEnemies(float elapsed, float respawnCooldown);
    // A spot within the radius, one metre short of a wall the way there
    // crosses, at height 0 (a random distance, a direction from the spawner's
    // generator).
    engine::Vector3 PickSpawnPoint();
    // Places an enemy at a picked spot before it is activated.
    void OnEnemyRequested(ovrel::StandardPoolable& poolable);
    void OnEnemyDeath(EnemyUnit& enemy);
    // The burst: every entry's remaining count taken from its pool, each
    // placed at its spot (all picked before the first leaves its pool).
    void SpawnEnemies();
    bool hasSpawned() const { return spawned_; }

  private:
    void ApplyRecordedDeaths();
    std::vector<engine::Ref<EnemyUnit>> listening_;
    bool spawned_ = false;
};

}  // namespace game
