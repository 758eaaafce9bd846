/*
 * Walks an enemy in straight legs around the place where it left its pool. Entering makes a new
 * leg due at once and lowers the speed, each update moves and renews the leg when its time is up,
 * and leaving puts the speed back.
 */
#include "game/enemies/WanderState.h"

#include "game/FrameClock.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyUnit.h"
#include "kit/blend/OvrelUtilities.h"
#include "platform/engine/core/GameObject.h"

namespace game {

using engine::Vector3;

void WanderState::Awake() {
    BaseState::Awake();
    enemyUnit = GetComponentInParent<EnemyUnit>(true);
    enemyMovement = GetComponentInParent<EnemyMovementController>(true);
    poolable_ = GetComponentInParent<EnemyPoolable>(true);
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Add<&WanderState::OnPoolLeave>(this);
}

void WanderState::OnDestroy() {
    // The handler is bound to this object, so it is taken off before the object goes away.
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Remove<&WanderState::OnPoolLeave>(this);
}

void WanderState::OnPoolLeave(ovrel::StandardPoolable&) {
    spawnPos = transform().position();
}

bool WanderState::CanExit() {
    const EnemyUnit* unit = enemyUnit.get();
    if (unit && unit->maxHealth > unit->currentHealth) return true;
    const EnemyMovementController* movement = enemyMovement.get();
    if (!movement) return false;
    const auto& calc = movement->lastMovementCalculation;
    // The comparison is strict: with the default of 8, a visible player at 7.9 ends the wandering
    // and one at exactly 8 does not.
    return calc.hasSightToPlayer && calc.playerDistance < maxPlayerDistance;
}

void WanderState::EnterState() {
    dirChangeTimestamp = FrameClock::Now();
    if (EnemyMovementController* movement = enemyMovement.get())
        movement->SetSpeedMultiplier(kWanderSpeedMultiplier);
}

void WanderState::ExitState() {
    if (EnemyMovementController* movement = enemyMovement.get()) movement->SetSpeedMultiplier(1);
}

void WanderState::UpdateState() {
    EnemyMovementController* movement = enemyMovement.get();
    if (!movement) return;
    // Moves before the timer is checked, so a newly chosen direction first takes effect in the
    // next update.
    movement->MoveEnemy(wanderDir);
    if (FrameClock::Now() < dirChangeTimestamp) return;
    const Vector3 target = spawnPos + ovrel::OvrelUtilities::InsideUnitCircle(wanderRadius);
    // From spawn (10, 0, 0) an offset of (3, 0, 0) gives the target (13, 0, 0); an enemy at (9, 0,
    // 0) then walks along (1, 0, 0). The direction holds for the whole leg, so the enemy may walk
    // past the target.
    wanderDir = (target - transform().position()).normalized();
    dirChangeTimestamp = FrameClock::Now() + wanderDuration;
}

}  // namespace game
