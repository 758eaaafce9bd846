/*
 * Turns movement, attack and pool events into animator calls. Awake finds the sources and
 * subscribes, and OnDestroy undoes it through the same stored references. The flag isInIdle links
 * the stop event to Update, which polls the body's velocity to notice that it moves again.
 */
#include "game/enemies/EnemyAnimator.h"

#include <cmath>

#include "game/enemies/AttackState.h"
#include "game/enemies/EnemyMovementController.h"
#include "game/enemies/EnemyPoolable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/physics/Rigidbody.h"

namespace game {

void EnemyAnimator::Awake() {
    isInIdle = false;
    animator = GetComponentInChildren<engine::Animator>(true);
    movementController = GetComponentInParent<EnemyMovementController>(true);
    EnemyMovementController* m = movementController.get();
    // Returning here leaves the pool and attack references empty, so no handler is ever attached
    // and OnDestroy has nothing to remove.
    if (!m) {
        engine::Debug::LogError("EnemyAnimator | no movement controller above " + gameObject()->name(), this);
        return;
    }
    m->MoveSpeedUpdatedEvent.Add<&EnemyAnimator::OnMoveSpeedUpdated>(this);
    m->MovementStoppedEvent.Add<&EnemyAnimator::OnMovementStopped>(this);
    poolable_ = GetComponentInParent<EnemyPoolable>(true);
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Add<&EnemyAnimator::OnPoolLeave>(this);
    // Searched downward from the controller's object, because the attack state need not lie above
    // or below this component.
    attackState_ = m->gameObject()->GetComponentInChildren<AttackState>(true);
    if (AttackState* a = attackState_.get())
        a->AttackPerformedEvent.Add<&EnemyAnimator::OnAttackPerformed>(this);
}

void EnemyAnimator::OnDestroy() {
    if (EnemyMovementController* m = movementController.get()) {
        m->MoveSpeedUpdatedEvent.Remove<&EnemyAnimator::OnMoveSpeedUpdated>(this);
        m->MovementStoppedEvent.Remove<&EnemyAnimator::OnMovementStopped>(this);
    }
    if (EnemyPoolable* p = poolable_.get()) p->PoolLeaveEvent.Remove<&EnemyAnimator::OnPoolLeave>(this);
    if (AttackState* a = attackState_.get())
        a->AttackPerformedEvent.Remove<&EnemyAnimator::OnAttackPerformed>(this);
}

void EnemyAnimator::Update() {
    if (!isInIdle) return;
    const EnemyMovementController* m = movementController.get();
    const engine::Rigidbody* rb = m ? m->rb.get() : nullptr;
    // Compares squared lengths, so 1e-10 means a speed of 0.00001; slower drift counts as standing
    // still and keeps the idle animation.
    if (!rb || rb->velocity().sqrMagnitude() < 1e-10f) return;
    isInIdle = false;
    if (engine::Animator* a = animator.get()) a->CrossFade(moveID, kCrossFade, 0);
}

void EnemyAnimator::OnMoveSpeedUpdated(float speed) {
    // A speed of 3 gives 3 / 2 = 1.5, and the default speed of 2 gives 1.
    const float s = speed / DEFAULT_MOVE_SPEED;
    if (engine::Animator* a = animator.get()) a->SetFloat(speedID, std::isfinite(s) ? s : 0.0f);
}

void EnemyAnimator::OnMovementStopped() {
    // Arms Update, which otherwise returns at once; the flag is set even when there is no
    // animator.
    isInIdle = true;
    if (engine::Animator* a = animator.get()) a->CrossFade(idleID, kCrossFade, 0);
}

void EnemyAnimator::OnPoolLeave(ovrel::StandardPoolable&) {
    if (engine::Animator* a = animator.get()) a->Play(moveID, 0);
}

void EnemyAnimator::OnAttackPerformed() {
    if (engine::Animator* a = animator.get()) a->CrossFade(attackID, kCrossFade, 0);
}

}  // namespace game
