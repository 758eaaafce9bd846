#pragma once
// One kind of enemy a spawner makes: its pool recipe, how many (less the
// recorded deaths once the spawner starts), and their base health and speed
// before the dungeon loop's increases.
#include <memory>

#include "kit/pooling/PoolRecipe.h"

namespace game {

struct EnemySpawnInfo {
    std::shared_ptr<ovrel::PoolRecipe> enemyRecipe;
    int spawnCount = 0;
    float maxHp = 0;
    float speed = 0;  // metres per second
};

}  // namespace game
