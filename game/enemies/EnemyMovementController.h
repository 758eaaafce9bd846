#pragma once
// The enemy's body: it owns the physics body, turns the visible mesh toward
// where the enemy goes, applies smoothed velocities, and keeps the latest
// result of the movement system, which updates it.
//
// Registered with the movement system from each pool leave to the following
// pool return. A pool leave starts the enemy facing the player horizontally
// with a record of the horizontal distance and no sight (a leave on the
// player's very spot keeps the mesh's facing). Stop requests nest: while any
// is in force the body is kinematic, MoveEnemy does nothing and turning still
// works. An enemy placed in the scene without a pool goes through the same
// pool-leave handling at start and the pool-return handling when disabled.
#include "game/enemies/EnemyMovementCalculationJob.h"
#include "kit/blend/Blendables.h"
#include "kit/systems/SystemBehaviour.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody.h"

namespace ovrel {
class StandardPoolable;
}

namespace game {

class EnemyPoolable;
class PlayerUnit;

class EnemyMovementController final
    : public ovrel::SystemBehaviour<EnemyMovementCalculationJob::CalculationResult> {
  public:
    using CalculationResult = EnemyMovementCalculationJob::CalculationResult;
    static constexpr float KNOCKBACK_POWER = 10.0f;
    static constexpr int kSolverIterations = 3;

    engine::Event<float> MoveSpeedUpdatedEvent;
    engine::Event<> MovementStoppedEvent;

    engine::Ref<engine::Transform> meshHolder;  // authored
    int movementStoppers = 0;
    float speed = 0;
    float speedMultiplier = 1;
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Rigidbody> rb;
    // What a delivery (SystemUpdate) reads and writes, on one cache line.
    alignas(64) engine::Ref<EnemyPoolable> poolable;
    CalculationResult lastMovementCalculation;
    ovrel::BlendableVector3 velocity;
    ovrel::BlendableQuaternion orientation;
    engine::Ref<PlayerUnit> playerUnit;

    void SystemUpdate(CalculationResult args) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void MoveEnemy(engine::Vector3 targetDir);
    void RotateEnemy(engine::Vector3 targetDir);
    void StopEnemy();
    void SetMovementState(bool canMove);
    void KnockBack();
    void SetSpeed(float value);
    void SetSpeedMultiplier(float value);

  private:
    void OnPoolLeave(ovrel::StandardPoolable& poolable);
    void OnPoolReturn(ovrel::StandardPoolable& poolable);
    bool PlayerAlive() const;
};

}  // namespace game
