#pragma once
// A health pick-up: its value is a percentage of the player's maximum health
// (25 heals a quarter); collecting it heals the player by that much and plays
// the collect sound. With tracing on it writes "collected: Health <value>".
#include "game/economy/CollectibleController.h"

namespace game {

class HealthCollectable : public CollectibleController {
  public:
    void Collect() override;
    // The healing of `percent` of `maxHealth`.
    static float HealAmount(int percent, float maxHealth) {
        return static_cast<float>(percent) / 100.0f * maxHealth;
    }
};

}  // namespace game
