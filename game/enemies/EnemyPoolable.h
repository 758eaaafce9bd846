#pragma once
// The pooled-object component of an enemy: ties its parts together and
// names the recipe it is made from (the spawner tells dead enemies apart by
// it).
#include <memory>

#include "kit/pooling/PoolRecipe.h"
#include "kit/pooling/StandardPoolable.h"

namespace game {

class EnemyMovementController;
class EnemyUnit;

class EnemyPoolable : public ovrel::StandardPoolable {
  public:
    std::shared_ptr<ovrel::PoolRecipe> enemyRecipe;  // authored
    engine::Ref<EnemyMovementController> movement;
    engine::Ref<EnemyUnit> unit;

    void Awake() override;
};

}  // namespace game
