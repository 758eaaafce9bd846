#pragma once
// A jump of a transform to a point: the position moves from where it is when
// the tween starts to `end` while rising in `numJumps` arcs of `jumpPower`
// height above the straight line, each arc taking an equal part of the
// (eased) progress. At completion the position is exactly `end`. The tween
// targets the transform, so it dies with it.
#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

class JumpTween final : public Tween {
  public:
    JumpTween(Transform& target, Vector3 end, float jumpPower, int numJumps, float duration);

    // Made and running on the engine's tween runner.
    static std::shared_ptr<JumpTween> Jump(Transform& target, Vector3 end, float jumpPower, int numJumps,
                                           float duration);

    // The point at eased progress t in [0, 1] from `start`.
    static Vector3 PointAt(Vector3 start, Vector3 end, float jumpPower, int numJumps, float t);

  protected:
    void Startup() override;
    void Apply(float progress) override;

  private:
    Ref<Transform> transform_;
    Vector3 start_{};
    Vector3 end_;
    float jumpPower_;
    int numJumps_;
};

}  // namespace engine::tween
