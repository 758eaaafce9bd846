#pragma once
// Feeds the animation parameter "Motion" with the smoothed speed of its
// object, as a fraction of maxSpeed.
#include "kit/blend/Blendables.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/scene/Animator.h"

namespace ovrel {

class BlendedMovementAnimator : public engine::MonoBehaviour {
  public:
    static inline const int motionKey = engine::Animator::StringToHash("Motion");

    float maxSpeed = 1;  // speed counted as full motion; never below 0.1
    bool useLocalPosition = false;
    bool discardVerticalMovement = false;
    engine::Vector3 lastPos{};
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> previousParent;
    BlendableFloat motion = [] {
        BlendableFloat m;
        m.smoothing = 10;
        return m;
    }();

    void Awake() override;
    void LateUpdate() override;
    // The editor's validation of authored values.
    void OnValidate();

  private:
    engine::Vector3 Measured() const;
};

}  // namespace ovrel
