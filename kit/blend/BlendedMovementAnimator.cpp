/*
 * Each LateUpdate compares the object's position with lastPos, turns the distance into a fraction
 * of maxSpeed, smooths it through motion and writes it to the animator. Awake seeds lastPos, so
 * the first frame does not read as a jump from the origin.
 */
#include "kit/blend/BlendedMovementAnimator.h"

#include "platform/engine/core/Time.h"

#include <algorithm>

namespace ovrel {

engine::Vector3 BlendedMovementAnimator::Measured() const {
    return useLocalPosition ? transform().localPosition() : transform().position();
}

void BlendedMovementAnimator::Awake() {
    animator = GetComponentInChildren<engine::Animator>(true);
    motion.currentValue = 0;
    motion.targetValue = 0;
    lastPos = Measured();
    previousParent = transform().parent();
}

void BlendedMovementAnimator::OnValidate() {
    maxSpeed = std::max(maxSpeed, 0.1f);
}

void BlendedMovementAnimator::LateUpdate() {
    const engine::Vector3 p = Measured();
    engine::Transform* parent = transform().parent();
    if (useLocalPosition && parent != previousParent.get()) {
        // Carries lastPos from the old parent's space through world space into the new one's, so
        // that reparenting does not count as movement.
        if (engine::Transform* old = previousParent.get()) lastPos = old->TransformPoint(lastPos);
        if (parent) lastPos = parent->InverseTransformPoint(lastPos);
        previousParent = parent;
    }
    engine::Vector3 d = lastPos - p;
    if (discardVerticalMovement) d.y = 0;
    // maxSpeed is never below 0.1, even when code sets it lower.
    const float speed =
        d.magnitude() / std::max(engine::Time::deltaTime(), 0.001f) / std::max(maxSpeed, 0.1f);
    motion.targetValue = engine::Mathf::Clamp01(speed);
    motion.Blend(1);
    if (engine::Animator* a = animator.get()) a->SetFloat(motionKey, motion.currentValue);
    lastPos = p;
}

}  // namespace ovrel
