/*
 * Turns a transform by blending Euler angles from those Startup reads to the end angles. Apply
 * sets the whole local rotation, so it overwrites changes made by others between steps.
 */
#include "platform/tween/RotateTween.h"

#include <cmath>

#include "platform/tween/TweenManager.h"

namespace engine::tween {

namespace {
// Angles near 360 read back as near 0, so that a rest pose starts at 0.
float Tidy(float deg) {
    // A start of 359.9995 becomes 0, so a turn to 90 goes forward 90 degrees instead of back by
    // almost 270.
    return std::abs(deg - 360.0f) < 1e-3f || std::abs(deg) < 1e-3f ? 0.0f : deg;
}
}  // namespace

RotateTween::RotateTween(Transform& target, Vector3 endEuler, float duration)
    : Tween(duration), transform_(&target), end_(endEuler) {
    SetTarget(&target);
}

std::shared_ptr<RotateTween> RotateTween::LocalRotate(Transform& target, Vector3 endEuler, float duration) {
    auto t = std::make_shared<RotateTween>(target, endEuler, duration);
    TweenManager::current().Add(t);
    return t;
}

void RotateTween::Startup() {
    if (Transform* t = transform_.get()) {
        const Vector3 e = t->localRotation().eulerAngles();
        start_ = {Tidy(e.x), Tidy(e.y), Tidy(e.z)};
    }
}

void RotateTween::Apply(float progress) {
    if (Transform* t = transform_.get())
        t->SetLocalRotation(Quaternion::Euler(LerpValue(start_, end_, progress)));
}

}  // namespace engine::tween
