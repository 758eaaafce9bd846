#pragma once
// Stands, faces the steering direction and performs a weighted-random pick
// of the enemy's attacks whenever both this state's and that attack's
// cooldowns have passed. Entered while the player is in sight and in range of
// the attack picked for next time; left when either stops holding.
//
// The attacks are every BaseEnemyAttack in the state's object and below. A
// state without attacks is a template error: it is logged, naming the enemy,
// at creation, and the state is never entered.
#include <vector>

#include "game/enemies/BaseState.h"
#include "platform/engine/core/Event.h"

namespace ovrel {
class StandardPoolable;
}

namespace game {

class BaseEnemyAttack;
class EnemyMovementController;
class EnemyPoolable;

class AttackState : public BaseState {
  public:
    engine::Event<> AttackPerformedEvent;
    float cooldown = 1;  // authored
    double cooldownTimestamp = 0;
    engine::Ref<EnemyMovementController> enemyMovement;
    engine::Ref<BaseEnemyAttack> selectedAttack;
    std::vector<BaseEnemyAttack*> attacks;

    void Awake() override;
    void OnDestroy() override;
    void UpdateState() override;
    void EnterState() override;
    void ExitState() override {}
    bool CanEnter() override;
    bool CanExit() override;

  private:
    bool SightAndRange() const;
    // A weighted pick of `attacks`; null when there are none.
    BaseEnemyAttack* PickAttack() const;
    void OnPoolLeave(ovrel::StandardPoolable& poolable);
    engine::Ref<EnemyPoolable> poolable_;
};

}  // namespace game
