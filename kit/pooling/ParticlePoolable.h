#pragma once
// A pooled particle effect: played when it leaves its pool, returned to the
// pool by itself when the effect stops.
#include "kit/pooling/StandardPoolable.h"
#include "platform/engine/scene/ParticleSystem.h"

namespace ovrel {

class ParticlePoolable : public StandardPoolable {
  public:
    // The effect on the object or its children, found at creation.
    engine::Ref<engine::ParticleSystem> particle;

    void Awake() override;
    void OnDestroy() override;
    void OnParticleSystemStopped() override;

  private:
    void OnPoolLeave(StandardPoolable& self);
};

}  // namespace ovrel
