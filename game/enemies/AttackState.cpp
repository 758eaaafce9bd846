/*
 * Holds one attack picked in advance, which decides both whether the state may be entered and what
 * is performed in it. Awake gathers the attacks and subscribes to the pool event, each spawn picks
 * an attack and restarts the cooldown, and UpdateState performs the pick and at once picks the
 * next. Range is that of the current pick, so performing an attack can change the answer of
 * CanExit.
 */
#include "game/enemies/AttackState.h"

#include "game/FrameClock.h"
#include "game/enemies/BaseEnemyAttack.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyPoolable.h"
#include "kit/random/WeightedRandomizer.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace game {

void AttackState::Awake() {
    BaseState::Awake();
    enemyMovement = GetComponentInParent<EnemyMovementController>(true);
    attacks = gameObject()->GetComponentsInChildren<BaseEnemyAttack>(true);
    if (attacks.empty()) {
        const engine::GameObject* root = transform().root()->gameObject();
        engine::Debug::LogError(
            "AttackState of " + root->name() + " has no attacks below it; the enemy will never attack", this);
    }
    poolable_ = GetComponentInParent<EnemyPoolable>(true);
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Add<&AttackState::OnPoolLeave>(this);
}

void AttackState::OnDestroy() {
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Remove<&AttackState::OnPoolLeave>(this);
}

BaseEnemyAttack* AttackState::PickAttack() const {
    if (attacks.empty()) return nullptr;
    return ovrel::WeightedRandomizer<BaseEnemyAttack*>::Select(attacks);
}

void AttackState::OnPoolLeave(ovrel::StandardPoolable&) {
    cooldownTimestamp = FrameClock::Now() + cooldown;
    selectedAttack = PickAttack();
}

bool AttackState::SightAndRange() const {
    const EnemyMovementController* movement = enemyMovement.get();
    const BaseEnemyAttack* attack = selectedAttack.get();
    // Before the first spawn from the pool nothing is picked, so the state can't be entered and,
    // if current, may be left.
    if (!movement || !attack) return false;
    return movement->lastMovementCalculation.hasSightToPlayer && attack->IsInRange();
}

bool AttackState::CanEnter() {
    return SightAndRange();
}

bool AttackState::CanExit() {
    return !SightAndRange();
}

void AttackState::EnterState() {
    if (EnemyMovementController* movement = enemyMovement.get()) movement->StopEnemy();
}

void AttackState::UpdateState() {
    EnemyMovementController* movement = enemyMovement.get();
    if (!movement) return;
    movement->RotateEnemy(movement->lastMovementCalculation.direction);
    BaseEnemyAttack* attack = selectedAttack.get();
    // Comes after the turn, so the enemy keeps facing its direction while it waits. This state's
    // cooldown is over at the exact timestamp, the attack's own only past it.
    if (!attack || FrameClock::Now() < cooldownTimestamp || !attack->CanPerformAttack()) return;
    attack->PerformAttack();
    // Picked before the event is raised, so listeners already see the next attack in
    // selectedAttack, not the one just performed.
    selectedAttack = PickAttack();
    cooldownTimestamp = FrameClock::Now() + cooldown;
    AttackPerformedEvent.Raise();
}

}  // namespace game
