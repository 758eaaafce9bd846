#pragma once
// A combat arena for tests and benchmarks: the player at the centre of a
// plane with box obstacles, the enemy movement system, a pooling manager with
// the enemy, effect and bullet recipes, a camera over the middle, the damage
// numbers, and N enemies taken from their pools and
// placed around the player as a spawner places them (maximum health and
// speed set), put straight into their chase state.
#include <vector>

#include "content/Game.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/physics/Collider.h"

namespace game {
class EnemyMovementSystem;
class EnemyPoolable;
class PlayerUnit;
}  // namespace game

namespace content {

struct ArenaOptions {
    int enemies = 500;
    int obstacles = 40;
    float innerRadius = 14;  // enemies are placed between these distances
    float outerRadius = 40;
    float obstacleRadius = 45;  // obstacles are scattered within this distance
    float clearRadius = 6;      // no obstacle this close to the player
    float enemyHealth = 1000;
    float enemySpeed = 3.5f;
    unsigned seed = 1;
};

struct Arena {
    engine::GameObject* player = nullptr;
    game::PlayerUnit* playerUnit = nullptr;
    game::EnemyMovementSystem* system = nullptr;
    std::vector<game::EnemyPoolable*> enemies;
    std::vector<engine::BoxCollider*> obstacles;
};

// Builds the arena into the running engine (combat prefabs must be
// registered: RegisterGame does it). Enemies are placed clear of obstacles.
// Throws DefinitionError when the player's or the movement system's
// definition is missing or malformed.
Arena BuildArena(const GameSetup& setup, const ArenaOptions& options);
// Takes the enemies out of their pools; call once the pools exist (after the
// build, before the first frame or later).
void SpawnArenaEnemies(Arena& arena, const ArenaOptions& options);

}  // namespace content
