#pragma once
// Attacks of the authored enemies that the game's own attack kinds leave to
// the templates: a close strike that hurts the player still within reach when
// it lands, and the launcher that lobs a missile at the player's position.
#include <string>

#include "game/enemies/BaseEnemyAttack.h"

namespace content {

class EnemyStrike : public game::BaseEnemyAttack {
  public:
    void PerformAttack() override;
};

class EnemyMissileLauncher : public game::BaseEnemyAttack {
  public:
    std::string missilePrefab;  // authored

    void PerformAttack() override;
};

}  // namespace content
