/*
 * Looks up the movement and unit components on the enemy's own object at Awake, so that holders of
 * the poolable can reach both.
 */
#include "game/enemies/EnemyPoolable.h"

#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyUnit.h"

namespace game {

void EnemyPoolable::Awake() {
    movement = GetComponent<EnemyMovementController>();
    unit = GetComponent<EnemyUnit>();
}

}  // namespace game
