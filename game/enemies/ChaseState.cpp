/*
 * Steers the enemy on each state update by feeding the direction of the controller's latest
 * movement result back into its MoveEnemy.
 */
#include "game/enemies/ChaseState.h"

#include "game/enemies/EnemyMovementController.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void ChaseState::Awake() {
    BaseState::Awake();
    enemyMovement = GetComponentInParent<EnemyMovementController>(true);
}

void ChaseState::UpdateState() {
    if (EnemyMovementController* movement = enemyMovement.get())
        movement->MoveEnemy(movement->lastMovementCalculation.direction);
}

}  // namespace game
