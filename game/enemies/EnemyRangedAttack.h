#pragma once
// Fires volleys of straight-flying bullets at the player.
//
// Each volley (serialAttackCount of them, serialAttackGap seconds apart, all
// in the same frame when the gap is 0) aims from the attack's position at the
// player again, and sends projectileCount bullets from 1 above the attack's
// position, turned from the aim about the vertical by 0, +a, -a, +2a, ... for
// an odd count and -a/2, +a/2, -3a/2, ... for an even one (a =
// projectileAngle; positive turns +z toward +x).
#include <string>
#include <vector>

#include "game/enemies/BaseEnemyAttack.h"
#include "platform/engine/core/Math.h"

namespace game {

class EnemyRangedAttack : public BaseEnemyAttack {
  public:
    int projectileCount = 1;        // authored
    float projectileAngle = 0;      // authored, degrees
    float projectileScale = 1;      // authored
    int serialAttackCount = 1;      // authored
    float serialAttackGap = 0;      // authored, seconds
    std::string enemyBulletPrefab;  // authored: the bullet's prefab

    void PerformAttack() override;

    // The volley's yaws from the aim, in firing order, in degrees.
    static std::vector<float> VolleyYaws(int count, float angle);

  private:
    engine::Routine Volleys();
    void FireVolley();
};

}  // namespace game
