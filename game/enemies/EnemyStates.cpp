/*
 * Gives enemies their wandering, chasing and attacking behaviour. Each state finds its components
 * in Awake and afterwards works from the movement controller's lastMovementCalculation, which
 * supplies sight, player distance and steering direction. Wandering and attacking also listen for
 * the pool leave to renew the data that belongs to one life, and time themselves by the engine
 * clock.
 */
#include "game/enemies/AttackState.h"
#include "game/enemies/BaseEnemyAttack.h"
#include "game/enemies/ChaseState.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/WanderState.h"
#include "kit/blend/OvrelUtilities.h"
#include "kit/random/WeightedRandomizer.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace game {

using engine::Vector3;

namespace {
double Now() {
    return engine::Engine::Current().time().time;
}
}  // namespace

// ---------------------------------------------------------------- wander

void WanderState::Awake() {
    BaseState::Awake();
    enemyUnit = GetComponentInParent<EnemyUnit>(true);
    enemyMovement = GetComponentInParent<EnemyMovementController>(true);
    poolable_ = GetComponentInParent<EnemyPoolable>(true);
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Add<&WanderState::OnPoolLeave>(this);
}

void WanderState::OnDestroy() {
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Remove<&WanderState::OnPoolLeave>(this);
}

// The position at the moment of the event becomes the centre of the stroll, so the enemy has to be
// placed before the event is raised. EnterState does not read spawnPos, so it does not matter
// whether the state machine's own handler runs first.
void WanderState::OnPoolLeave(ovrel::StandardPoolable&) {
    spawnPos = transform().position();
}

bool WanderState::CanExit() {
    const EnemyUnit* unit = enemyUnit.get();
    // Tested first so that an enemy hurt from afar stops wandering even if it has no sight of the
    // player.
    if (unit && unit->maxHealth > unit->currentHealth) return true;
    const EnemyMovementController* movement = enemyMovement.get();
    if (!movement) return false;
    const auto& calc = movement->lastMovementCalculation;
    return calc.hasSightToPlayer && calc.playerDistance < maxPlayerDistance;
}

void WanderState::EnterState() {
    // Makes a new direction due at the first update instead of after a full wanderDuration.
    dirChangeTimestamp = Now();
    if (EnemyMovementController* movement = enemyMovement.get())
        movement->SetSpeedMultiplier(kWanderSpeedMultiplier);
}

void WanderState::ExitState() {
    // ChaseState sets no multiplier of its own, so the half speed would last into the chase
    // without this.
    if (EnemyMovementController* movement = enemyMovement.get()) movement->SetSpeedMultiplier(1);
}

void WanderState::UpdateState() {
    EnemyMovementController* movement = enemyMovement.get();
    if (!movement) return;
    movement->MoveEnemy(wanderDir);
    if (Now() < dirChangeTimestamp) return;
    // The point is taken around the spawn position, not the current one, which keeps the walks
    // from drifting away over time.
    const Vector3 target = spawnPos + ovrel::OvrelUtilities::InsideUnitCircle(wanderRadius);
    wanderDir = (target - transform().position()).normalized();
    dirChangeTimestamp = Now() + wanderDuration;
}

// ---------------------------------------------------------------- chase

void ChaseState::Awake() {
    BaseState::Awake();
    enemyMovement = GetComponentInParent<EnemyMovementController>(true);
}

void ChaseState::UpdateState() {
    if (EnemyMovementController* movement = enemyMovement.get())
        movement->MoveEnemy(movement->lastMovementCalculation.direction);
}

// ---------------------------------------------------------------- attack

void AttackState::Awake() {
    BaseState::Awake();
    enemyMovement = GetComponentInParent<EnemyMovementController>(true);
    attacks = gameObject()->GetComponentsInChildren<BaseEnemyAttack>(true);
    // With no attacks PickAttack returns null, SightAndRange stays false and the state is never
    // entered, so the log is the only sign of the missing setup.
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

// A fresh enemy has to wait out one cooldown before its first attack. The attack is picked already
// here because CanEnter tests the range of the selected one and fails without it.
void AttackState::OnPoolLeave(ovrel::StandardPoolable&) {
    cooldownTimestamp = Now() + cooldown;
    selectedAttack = PickAttack();
}

// CanEnter and CanExit are exact opposites of this one test. The range is that of the attack
// picked next, so after a long-range attack a short-range pick can end the state at once.
bool AttackState::SightAndRange() const {
    const EnemyMovementController* movement = enemyMovement.get();
    const BaseEnemyAttack* attack = selectedAttack.get();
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
    // Keeps turning during the cooldown too, since the checks that hold back the attack come
    // later.
    movement->RotateEnemy(movement->lastMovementCalculation.direction);
    BaseEnemyAttack* attack = selectedAttack.get();
    if (!attack || Now() < cooldownTimestamp || !attack->CanPerformAttack()) return;
    attack->PerformAttack();
    selectedAttack = PickAttack();
    // The cooldown runs from the start of the attack, not from its end: with a cooldown of 2, an
    // attack at 10.0 allows the next from 12.0, even if a volley routine is still firing.
    cooldownTimestamp = Now() + cooldown;
    // Raised last, so listeners already see the next attack and the new cooldown.
    AttackPerformedEvent.Raise();
}

}  // namespace game
