#pragma once
// The player's gun. Every frame, while the player lives, it targets the
// nearest enemy within range + 2 (horizontal filter, straight-line order)
// that sees the player and is alive, and fires one pooled bullet at it when
// the fire-rate cooldown has passed and the enemy is within range (enemies in
// the 2-unit margin are faced but not shot). Enemies behind walls (no sight)
// are skipped. Without an enemy movement system in the scene there is never
// a target.
#include <memory>

#include "game/player/PlayerAttackController.h"
#include "game/player/Stat.h"
#include "kit/pooling/PoolRecipe.h"
#include "platform/engine/core/Event.h"

namespace game {

class EnemyMovementSystem;
class PlayerBullet;

class PlayerRangedController : public PlayerAttackController {
  public:
    static constexpr float kTargetMargin = 2;

    engine::Event<PlayerBullet&> ProjectileSpawnedEvent;
    std::shared_ptr<ovrel::PoolRecipe> playerBullet;  // authored
    engine::Ref<engine::Transform> bulletSpawnPoint;  // authored
    engine::Ref<engine::Transform> rangeIndicator;    // authored
    float cooldown = 1;
    double lastAttackTime = 0;
    std::shared_ptr<Stat> damageStat, attackRangeStat, fireRateStat;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateRangeIndicator(const Stat::UpdatedEventArgs& args);
    void UpdateAttackCooldown(const Stat::UpdatedEventArgs& args);

  private:
    void SetRangeIndicator(float range);
    void Fire(engine::Vector3 from, engine::Vector3 to);
    // The system whose locator answers the queries (none in the home base).
    engine::Ref<EnemyMovementSystem> locatorOwner_;
};

}  // namespace game
