#pragma once
// Moves the enemy along the steering direction of its latest movement result.
// Always enterable and always left when another state can be entered.
#include "game/enemies/BaseState.h"

namespace game {

class EnemyMovementController;

class ChaseState : public BaseState {
  public:
    engine::Ref<EnemyMovementController> enemyMovement;

    void Awake() override;
    void UpdateState() override;
    void EnterState() override {}
    void ExitState() override {}
    bool CanEnter() override { return true; }
    bool CanExit() override { return true; }
};

}  // namespace game
