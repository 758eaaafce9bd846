#pragma once
// Animation rig constraints. Nothing is solved headless; the weight with which
// a constraint would bend its bones is kept and readable.
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace engine {

// Turns a chain of bones (a spine) toward aim targets, blended by `weight`.
class MultiAimConstraint final : public Behaviour {
  public:
    float weight() const { return weight_; }
    // Clamped to [0, 1].
    void SetWeight(float w) { weight_ = Mathf::Clamp01(w); }

  private:
    float weight_ = 1;
};

}  // namespace engine
