/*
 * Keeps keyframes sorted by time and interpolates between neighbours with a cubic Hermite curve.
 * The constructor and AddKey maintain the order that the binary searches rely on. Tangents are in
 * value per unit of time; the two tangent setters derive them from neighbouring keys and must be
 * called again after a key is added if it should be taken into account.
 */
#include "platform/engine/core/AnimationCurve.h"

#include <algorithm>

namespace engine {

namespace {
float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    // Keys at the same time give a flat slope instead of a division by zero.
    return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time stay in the order given.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    AnimationCurve c({{t0, v0}, {t1, v1}});
    c.SetLinearTangents();
    return c;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // Lands after any keys with the same time.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

void AnimationCurve::SetLinearTangents() {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (i > 0) keys_[i].inTangent = Slope(keys_[i - 1], keys_[i]);
        if (i + 1 < keys_.size()) keys_[i].outTangent = Slope(keys_[i], keys_[i + 1]);
        // An end key has one neighbour, so its outer tangent copies the inner one.
        if (i == 0 && keys_.size() > 1) keys_[i].inTangent = keys_[i].outTangent;
        if (i + 1 == keys_.size() && i > 0) keys_[i].outTangent = keys_[i].inTangent;
    }
}

void AnimationCurve::SetSmoothTangents() {
    const std::size_t n = keys_.size();
    for (std::size_t i = 0; i < n; ++i) {
        float slope = 0;
        if (n < 2) {
            slope = 0;
        } else if (i == 0) {
            slope = Slope(keys_[0], keys_[1]);
        } else if (i + 1 == n) {
            slope = Slope(keys_[n - 2], keys_[n - 1]);
        } else {
            // Spans both neighbours and leaves out the key's own value: values 0, 5, 4 at times 0,
            // 1, 2 give the middle key slope 2.
            slope = Slope(keys_[i - 1], keys_[i + 1]);
        }
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Outside the keys the end values hold. These two checks also ensure that the search below
    // finds a key on either side of the time.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are scaled by dt because s runs from 0 to 1 over the segment. With values 0 and 10
    // at times 0 and 2 and flat tangents, time 0.5 gives s 0.25, h01 0.15625 and the result
    // 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
