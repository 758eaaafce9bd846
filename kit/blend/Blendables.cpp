/*
 * Blend works out the time step and hands it to DoBlend, where floats and vectors decay
 * exponentially and rotations use Slerp.
 */
#include "kit/blend/Blendables.h"

#include "kit/blend/OvrelUtilities.h"
#include "platform/engine/core/Time.h"

namespace ovrel {

float BlendFrameTime(bool unscaled) {
    return unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void BlendableFloat::DoBlend(float dt) {
    currentValue = OvrelUtilities::Decay(currentValue, targetValue, smoothing, dt);
}

void BlendableVector3::DoBlend(float dt) {
    currentValue = OvrelUtilities::Decay(currentValue, targetValue, smoothing, dt);
}

void BlendableQuaternion::DoBlend(float dt) {
    // At smoothing 10, a dt of 0.02 covers 0.2 of the remaining turn, and a dt of 0.1 or more
    // lands on the target.
    currentValue =
        engine::Quaternion::Slerp(currentValue, targetValue, engine::Mathf::Clamp01(smoothing * dt));
}

}  // namespace ovrel
