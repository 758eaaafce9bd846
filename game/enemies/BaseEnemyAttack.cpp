/*
 * Supplies range, cooldown and freeze to the attacks built on it. The attack state asks
 * CanPerformAttack before it calls PerformAttack, which tests nothing itself: it restarts the
 * cooldown and starts Freeze, which goes on after the call has returned.
 */
#include "game/enemies/BaseEnemyAttack.h"

#include "game/FrameClock.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyPoolable.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void BaseEnemyAttack::Awake() {
    enemyMovement = GetComponentInParent<EnemyMovementController>(true);
    poolable_ = GetComponentInParent<EnemyPoolable>(true);
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Add<&BaseEnemyAttack::OnPoolLeave>(this);
}

void BaseEnemyAttack::OnDestroy() {
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Remove<&BaseEnemyAttack::OnPoolLeave>(this);
}

void BaseEnemyAttack::OnPoolLeave(ovrel::StandardPoolable&) {
    // With a cooldown of 1, an enemy spawned at 10 s can attack only after 11 s.
    cooldownTimestamp = FrameClock::Now() + cooldown;
}

bool BaseEnemyAttack::IsInRange() const {
    const EnemyMovementController* movement = enemyMovement.get();
    return movement && movement->lastMovementCalculation.playerDistance < attackDistance;
}

bool BaseEnemyAttack::CanPerformAttack() const {
    return IsInRange() && FrameClock::Now() > cooldownTimestamp;
}

void BaseEnemyAttack::PerformAttack() {
    // Counted from the start of the attack, so the freeze runs inside the cooldown: 1 s with an
    // attackDuration of 0.4 leaves about 0.6 s between release and readiness.
    cooldownTimestamp = FrameClock::Now() + cooldown;
    StartRoutine(Freeze());
}

engine::Routine BaseEnemyAttack::Freeze() {
    // Take a reference now: the routine outlives no object, but the
    // controller may be gone by the time the wait ends.
    engine::Ref<EnemyMovementController> movement = enemyMovement;
    if (movement) movement->SetMovementState(false);
    co_await engine::WaitForSeconds{attackDuration};
    if (movement) movement->SetMovementState(true);
}

}  // namespace game
