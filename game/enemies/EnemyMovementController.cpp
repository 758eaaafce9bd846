/*
 * Moves and turns one enemy, and ties its time outside the pool to its registration with the
 * movement system. While registered it receives results through SystemUpdate, which only stores
 * them; MoveEnemy takes a direction separately and blends velocity and facing toward it. Both
 * blends hold a current and a target value, and an abrupt change is made by writing the current
 * value directly. Awake has to come before the pool events, since it fetches the components and
 * subscribes the handlers.
 */
#include "game/enemies/EnemyMovementController.h"

#include <cmath>

#include "game/enemies/EnemyMovementSystem.h"
#include "game/enemies/EnemyPoolable.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerUnit.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void EnemyMovementController::Awake() {
    rb = GetComponent<engine::Rigidbody>();
    poolable = GetComponent<EnemyPoolable>();
    if (poolable) {
        poolable->PoolLeaveEvent.Add<&EnemyMovementController::OnPoolLeave>(this);
        poolable->PoolReturnEvent.Add<&EnemyMovementController::OnPoolReturn>(this);
    }
    tr = &transform();
    if (rb) rb->SetSolverIterations(kSolverIterations);
}

void EnemyMovementController::OnDestroy() {
    if (EnemyPoolable* p = poolable.get()) {
        p->PoolLeaveEvent.Remove<&EnemyMovementController::OnPoolLeave>(this);
        p->PoolReturnEvent.Remove<&EnemyMovementController::OnPoolReturn>(this);
    }
}

void EnemyMovementController::Start() {
    if (PlayerAccessor* accessor = PlayerAccessor::instance.get()) playerUnit = accessor->unit;
    // Placed in the scene rather than taken from a pool: set up as a spawn.
    if (EnemyPoolable* p = poolable.get(); p && p->pool.expired()) p->HandlePoolLeave();
}

void EnemyMovementController::OnDisable() {
    EnemyPoolable* p = poolable.get();
    // An enemy with a living pool is left to that pool. The insidePool test keeps a return that
    // has already happened from being handled twice.
    if (!p || !p->pool.expired() || p->insidePool) return;
    p->HandlePoolReturn();
}

bool EnemyMovementController::PlayerAlive() const {
    const PlayerUnit* unit = playerUnit.get();
    return unit && unit->GetCurrentHealth() > 0;
}

void EnemyMovementController::MoveEnemy(Vector3 targetDir) {
    if (!rb || rb->isKinematic()) return;
    // With the player dead or gone the target is zero, so the enemy slows down through the blend
    // instead of halting at once, and it still turns toward targetDir.
    velocity.targetValue = PlayerAlive() ? targetDir * (speed * speedMultiplier) : Vector3::zero();
    velocity.Blend(1);
    rb->SetVelocity(velocity.currentValue);
    RotateEnemy(targetDir);
}

void EnemyMovementController::RotateEnemy(Vector3 targetDir) {
    const float dt = engine::Engine::Current().time().deltaTime;
    // A near-zero direction has no heading to look along, so the previous target stays and the
    // blend goes on toward it. At a 0.02 s step the squared length must exceed 0.000002.
    if (targetDir.sqrMagnitude() * 1000.0f > dt * 0.1f)
        orientation.targetValue = Quaternion::LookRotation(targetDir, Vector3::up());
    orientation.Blend(1);
    if (meshHolder) meshHolder->SetRotation(orientation.currentValue);
}

// Clears both ends of the blend along with the body's velocity; otherwise the next MoveEnemy would
// start from the old speed.
void EnemyMovementController::StopEnemy() {
    if (rb && !rb->isKinematic()) rb->SetVelocity(Vector3::zero());
    velocity.currentValue = Vector3::zero();
    velocity.targetValue = Vector3::zero();
    MovementStoppedEvent.Raise();
}

// Two stops and one release leave the count at 1 and the body kinematic; the second release frees
// it. A release with no stop in force keeps the count at 0, so it cannot cancel a later stop.
void EnemyMovementController::SetMovementState(bool canMove) {
    if (!canMove) {
        if (movementStoppers == 0 && rb) rb->SetKinematic(true);
        ++movementStoppers;
        return;
    }
    if (movementStoppers > 0) --movementStoppers;
    if (movementStoppers == 0 && rb) rb->SetKinematic(false);
}

void EnemyMovementController::KnockBack() {
    // Only the blend's current value changes. The body gets the push at the next MoveEnemy, which
    // blends from it back toward the wanted velocity.
    if (meshHolder) velocity.currentValue = meshHolder->forward() * -KNOCKBACK_POWER;
}

void EnemyMovementController::SetSpeed(float value) {
    speed = value;
    MoveSpeedUpdatedEvent.Raise(speed * speedMultiplier);
}

void EnemyMovementController::SetSpeedMultiplier(float value) {
    speedMultiplier = value;
    MoveSpeedUpdatedEvent.Raise(speed * speedMultiplier);
}

void EnemyMovementController::SystemUpdate(CalculationResult args) {
    if (EnemyPoolable* p = poolable.get(); p && p->insidePool) {
        engine::Debug::LogWarning("SystemUpdate called for a disabled enemy.", this);
        return;
    }
    lastMovementCalculation = args;
}

void EnemyMovementController::OnPoolLeave(ovrel::StandardPoolable&) {
    if (EnemyMovementSystem* system = EnemyMovementSystem::instance.get()) system->AddBehaviour(this);
    // Starting from the enemy's own position makes the distance 0 when there is no player, so the
    // mesh keeps its facing in that case too.
    Vector3 p = tr ? tr->position() : Vector3::zero();
    if (PlayerAccessor* accessor = PlayerAccessor::instance.get(); accessor && accessor->movement)
        p = accessor->movement->position;
    const Vector3 q = tr ? tr->position() : Vector3::zero();
    const float dx = p.x - q.x, dz = p.z - q.z;
    const float dist = std::sqrt(dx * dx + dz * dz);
    lastMovementCalculation = CalculationResult{false, dist, Vector3::zero()};
    // On the player's very spot there is no direction to face: keep the
    // mesh's facing rather than turning toward a division by zero.
    Quaternion r = meshHolder ? meshHolder->rotation() : Quaternion::identity();
    if (dist > 0) r = Quaternion::LookRotation(Vector3{dx / dist, 0, dz / dist}, Vector3::up());
    if (meshHolder) meshHolder->SetRotation(r);
    velocity.currentValue = Vector3::zero();
    velocity.targetValue = Vector3::zero();
    // Target and current are set together, so the first blend after a spawn does not swing round
    // from the facing of the previous use.
    orientation.targetValue = r;
    orientation.currentValue = r;
}

void EnemyMovementController::OnPoolReturn(ovrel::StandardPoolable&) {
    lastMovementCalculation = CalculationResult{};
    if (EnemyMovementSystem* system = EnemyMovementSystem::instance.get()) system->RemoveBehaviour(this);
    // Zeroed first, so the single release below makes the body dynamic again however many stops
    // were still in force.
    movementStoppers = 0;
    SetMovementState(true);
    speedMultiplier = 1;
}

}  // namespace game
