#pragma once
// Drives an enemy's animator from its movement controller and attack state:
// "Speed" = the movement speed / DEFAULT_MOVE_SPEED; a stop cross-fades to
// "Idle" (0.25) until the body moves again, then back to "Move" (0.25); a
// spawn (pool leave) plays "Move" at once; an attack cross-fades to "Attack"
// (0.25). A non-finite speed is written as 0. A missing movement controller
// is logged with the object's name and leaves the animator alone.
#include "platform/engine/core/Component.h"
#include "platform/engine/core/NameHash.h"
#include "platform/engine/scene/Animator.h"

namespace ovrel {
class StandardPoolable;
}

namespace game {

class AttackState;
class EnemyMovementController;
class EnemyPoolable;

class EnemyAnimator : public engine::MonoBehaviour {
  public:
    static constexpr float DEFAULT_MOVE_SPEED = 2.0f;
    static constexpr float kCrossFade = 0.25f;
    static constexpr int moveID = engine::NameHash("Move");
    static constexpr int idleID = engine::NameHash("Idle");
    static constexpr int attackID = engine::NameHash("Attack");
    static constexpr int speedID = engine::NameHash("Speed");

    bool isInIdle = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<EnemyMovementController> movementController;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnMoveSpeedUpdated(float speed);
    void OnMovementStopped();
    void OnPoolLeave(ovrel::StandardPoolable& poolable);
    void OnAttackPerformed();

  private:
    engine::Ref<EnemyPoolable> poolable_;
    engine::Ref<AttackState> attackState_;
};

}  // namespace game
