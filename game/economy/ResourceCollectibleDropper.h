#pragma once
// What an enemy leaves when it dies: for each drop in order, a gem drop
// throws that many gem pick-ups out of the enemy's position (radius 3); a
// drop of any other currency goes straight to its counter (a currency
// without one gains nothing).
#include <vector>

#include "game/economy/ResourceCost.h"
#include "platform/engine/core/Component.h"

namespace game {

class EnemyUnit;

class ResourceCollectibleDropper : public engine::MonoBehaviour {
  public:
    static constexpr float kJumpRadius = 3;

    std::vector<ResourceCost> resourceDrops;

    void Awake() override;
    void OnDestroy() override;
    void OnDeath(EnemyUnit& unit);

  private:
    engine::Ref<EnemyUnit> unit_;
};

}  // namespace game
