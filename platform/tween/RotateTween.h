#pragma once
// A transform's local rotation tweened to Euler angles (degrees) by
// interpolating the angles themselves, from the angles it has when the tween
// starts: a turn from 0 to 270 about x goes the long way round through 90 and
// 180, not 90 back. Targeted at the transform, so it dies with it.
#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

class RotateTween final : public Tween {
  public:
    RotateTween(Transform& target, Vector3 endEuler, float duration);

    // Made and running on the engine's tween runner.
    static std::shared_ptr<RotateTween> LocalRotate(Transform& target, Vector3 endEuler, float duration);

    Vector3 startEuler() const { return start_; }

  protected:
    void Startup() override;
    void Apply(float progress) override;

  private:
    Ref<Transform> transform_;
    Vector3 start_{};
    Vector3 end_;
};

}  // namespace engine::tween
