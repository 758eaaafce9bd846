/*
 * Moves a transform along a straight line with parabolic hops added to y. Startup stores the start
 * position that Apply passes to PointAt, so it has to run before the first Apply.
 */
#include "platform/tween/JumpTween.h"

#include <cmath>

#include "platform/tween/TweenManager.h"

namespace engine::tween {

JumpTween::JumpTween(Transform& target, Vector3 end, float jumpPower, int numJumps, float duration)
    : Tween(duration),
      transform_(&target),
      end_(end),
      jumpPower_(jumpPower),
      numJumps_(numJumps < 1 ? 1 : numJumps) {
    SetTarget(&target);
}

std::shared_ptr<JumpTween> JumpTween::Jump(Transform& target, Vector3 end, float jumpPower, int numJumps,
                                           float duration) {
    auto t = std::make_shared<JumpTween>(target, end, jumpPower, numJumps, duration);
    TweenManager::current().Add(t);
    return t;
}

Vector3 JumpTween::PointAt(Vector3 start, Vector3 end, float jumpPower, int numJumps, float t) {
    if (numJumps < 1) numJumps = 1;
    // Returns the end itself, free of rounding, and also holds it when an easing overshoots 1.
    if (t >= 1.0f) return end;
    Vector3 p = start + (end - start) * t;
    // Each arc is a parabola over its share of the progress, 0 at both ends.
    const float scaled = t * static_cast<float>(numJumps);
    // With 2 jumps of power 3, t = 0.25 gives f = 0.5 and a rise of 3 * 4 * 0.5 * 0.5 = 3, the top
    // of the first arc.
    const float f = scaled - std::floor(scaled);
    if (f > 0.0f) p.y += jumpPower * 4.0f * f * (1.0f - f);
    return p;
}

void JumpTween::Startup() {
    if (Transform* t = transform_.get()) start_ = t->position();
}

void JumpTween::Apply(float progress) {
    if (Transform* t = transform_.get())
        t->SetPosition(PointAt(start_, end_, jumpPower_, numJumps_, progress));
}

}  // namespace engine::tween
