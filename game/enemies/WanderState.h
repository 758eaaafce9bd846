#pragma once
// Strolls at half speed around the spawn point, picking a new point of the
// disc of `wanderRadius` every `wanderDuration` seconds, until the enemy is
// hurt or sees the player closer than `maxPlayerDistance`. Never entered by a
// transition: an enemy wanders only as its initial state.
#include "game/enemies/BaseState.h"
#include "platform/engine/core/Math.h"

namespace ovrel {
class StandardPoolable;
}

namespace game {

class EnemyMovementController;
class EnemyPoolable;
class EnemyUnit;

class WanderState : public BaseState {
  public:
    static constexpr float kWanderSpeedMultiplier = 0.5f;

    float maxPlayerDistance = 8;  // authored
    float wanderDuration = 2;     // authored
    float wanderRadius = 4;       // authored
    double dirChangeTimestamp = 0;
    engine::Vector3 wanderDir{};
    engine::Vector3 spawnPos{};
    engine::Ref<EnemyUnit> enemyUnit;
    engine::Ref<EnemyMovementController> enemyMovement;

    void Awake() override;
    void OnDestroy() override;
    void UpdateState() override;
    void EnterState() override;
    void ExitState() override;
    bool CanEnter() override { return false; }
    bool CanExit() override;

  private:
    void OnPoolLeave(ovrel::StandardPoolable& poolable);
    engine::Ref<EnemyPoolable> poolable_;
};

}  // namespace game
