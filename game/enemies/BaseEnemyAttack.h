#pragma once
// Base of an enemy's attacks: range, damage, cooldown, weight for the attack
// state's random pick, and the short freeze of the enemy while it attacks.
//
// An attack is in range while the player's horizontal distance (the enemy's
// latest movement result) is below attackDistance, and ready strictly after
// its cooldown; every spawn restarts the cooldown. PerformAttack restarts it
// and holds one stop request on the enemy for attackDuration seconds.
#include "kit/random/IWeighted.h"
#include "platform/engine/core/Component.h"

namespace ovrel {
class StandardPoolable;
}

namespace game {

class EnemyMovementController;
class EnemyPoolable;

class BaseEnemyAttack : public engine::MonoBehaviour, public ovrel::IWeighted {
  public:
    float damage = 1;          // authored
    float cooldown = 1;        // authored
    float attackDistance = 2;  // authored
    float attackDuration = 0;  // authored
    int weight = 1;            // authored
    double cooldownTimestamp = 0;
    engine::Ref<EnemyMovementController> enemyMovement;

    float GetWeight() const override { return static_cast<float>(weight); }
    void Awake() override;
    void OnDestroy() override;
    virtual void PerformAttack();

    bool IsInRange() const;
    bool CanPerformAttack() const;

  private:
    engine::Routine Freeze();
    void OnPoolLeave(ovrel::StandardPoolable& poolable);
    engine::Ref<EnemyPoolable> poolable_;
};

}  // namespace game
