#pragma once
// Hurts the player by touch: every frame the enemy is out of its pool and the
// living player is within contactDistance (horizontal, from the latest
// movement result), the player takes 1 damage; the player's invincibility
// after a hit decides how often it lands.
#include "platform/engine/core/Component.h"

namespace game {

class EnemyMovementController;
class EnemyPoolable;
class PlayerUnit;

class EnemyContactDamager : public engine::MonoBehaviour {
  public:
    static constexpr float kContactDamage = 1;

    float contactDistance = 1;  // authored
    engine::Ref<EnemyPoolable> poolable;
    engine::Ref<EnemyMovementController> movement;
    engine::Ref<PlayerUnit> playerUnit;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
