/*
 * Shakes a transform's rotation or scale with a fading sine wave. Apply scales the punch by Shake
 * and relies on applied_ from the step before, so Startup has to zero it before the first step.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenManager.h"

namespace engine::tween {

// std::clamp would let a NaN elasticity through to the transform, so a non-finite value becomes 1.
PunchTween::PunchTween(Transform& target, Property property, Vector3 punch, float duration, int vibrato,
                       float elasticity)
    : Tween(duration),
      transform_(&target),
      property_(property),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f) {
    SetTarget(&target);
}

std::shared_ptr<PunchTween> PunchTween::PunchRotation(Transform& target, Vector3 punch, float duration,
                                                      int vibrato, float elasticity) {
    auto t = std::make_shared<PunchTween>(target, Property::Rotation, punch, duration, vibrato, elasticity);
    TweenManager::current().Add(t);
    return t;
}

std::shared_ptr<PunchTween> PunchTween::PunchScale(Transform& target, Vector3 punch, float duration,
                                                   int vibrato, float elasticity) {
    auto t = std::make_shared<PunchTween>(target, Property::Scale, punch, duration, vibrato, elasticity);
    TweenManager::current().Add(t);
    return t;
}

float PunchTween::Shake(float t, int vibrato, float elasticity) {
    // Written as !(t > 0) so that NaN also gives 0. The early return makes the ends exact, which a
    // float sine would not.
    if (!(t > 0) || t >= 1) return 0;
    // With vibrato 1 and elasticity 0.5, t = 0.25 gives 0.75 * 1 = 0.75, and t = 0.75 gives 0.25 *
    // -0.5 = -0.125.
    const float swing = std::sin(2 * Mathf::PI * static_cast<float>(std::max(1, vibrato)) * t);
    return (1 - t) * (swing < 0 ? swing * elasticity : swing);
}

void PunchTween::Startup() {
    applied_ = Vector3::zero();
}

void PunchTween::Apply(float progress) {
    Transform* t = transform_.get();
    if (!t) return;
    const Vector3 offset = progress >= 1 ? Vector3::zero() : punch_ * Shake(progress, vibrato_, elasticity_);
    if (property_ == Property::Scale) {
        t->SetLocalScale(t->localScale() + (offset - applied_));
    } else {
        // Undo the last offset and put on the new one, about the world axes.
        const Quaternion change =
            Quaternion::Euler(offset) * Quaternion::Inverse(Quaternion::Euler(applied_));
        // Each step builds on the rotation read back, so normalizing keeps rounding errors from
        // piling up.
        t->SetRotation((change * t->rotation()).normalized());
    }
    applied_ = offset;
}

}  // namespace engine::tween
