#pragma once
// Base of the player's attack controllers: what the player is attacking.
// The orientation controller turns the character toward `target`.
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"

namespace game {

class PlayerAttackController : public engine::MonoBehaviour {
  public:
    // Null when there is nothing to attack.
    engine::Ref<engine::Transform> target;
};

}  // namespace game
