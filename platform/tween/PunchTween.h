#pragma once
// A punch: a transform's rotation or scale kicked by an amount and shaken
// back to rest. The shake swings `vibrato` times toward the punch (at least
// once), each swing smaller as the eased progress runs out; the swings back
// past the rest pose reach `elasticity` (0 to 1) of the way out. At the end
// the punch's own contribution is exactly zero.
//
// The punch adds to whatever else turns or scales the transform meanwhile:
// each step applies only the change of its offset since the last step (a
// rotation about the world axes, a local scale sum), so a crystal can spin
// while it shakes and ends where the spin alone has taken it. The tween
// targets the transform, so it dies with it.
#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

class PunchTween final : public Tween {
  public:
    enum class Property { Rotation, Scale };

    PunchTween(Transform& target, Property property, Vector3 punch, float duration, int vibrato,
               float elasticity);

    // The rotation is punched by `punch` world Euler degrees.
    static std::shared_ptr<PunchTween> PunchRotation(Transform& target, Vector3 punch, float duration,
                                                     int vibrato = 10, float elasticity = 1);
    // The local scale is punched by `punch` (added to it).
    static std::shared_ptr<PunchTween> PunchScale(Transform& target, Vector3 punch, float duration,
                                                  int vibrato = 10, float elasticity = 1);

    // The share of the punch applied at eased progress t in [0, 1]: 0 at both
    // ends, 1 at most.
    static float Shake(float t, int vibrato, float elasticity);

  protected:
    void Startup() override;
    void Apply(float progress) override;

  private:
    Ref<Transform> transform_;
    Property property_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 applied_{};  // the offset the transform carries now
};

}  // namespace engine::tween
