#pragma once
// A self-removing effect: destroys its object once its longest non-looping
// particle effect is over (start lifetime + duration; at once when all loop
// or there are none).
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class AttackIndicator : public engine::MonoBehaviour {
  public:
    std::vector<engine::ParticleSystem*> particles;

    void Awake() override;
    // The time after which the indicator removes itself.
    float Lifetime() const;
};

}  // namespace game
