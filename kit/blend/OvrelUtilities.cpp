/*
 * Stateless math: an exponential decay, applied per axis for vectors, beside interpolation,
 * projection, rotation and random-point helpers.
 */
#include "kit/blend/OvrelUtilities.h"

#include "platform/engine/core/Random.h"

#include <cmath>
#include <limits>

namespace ovrel {

using engine::Vector3;

namespace {
bool ApproximatelyEqual(float a, float b) {
    // The tolerance grows with the values, about 0.001 near 1000. The tiny second term keeps it
    // above zero, so that two zeros pass the strict comparison.
    const float tolerance = std::fmax(0.000001f * std::fmax(std::fabs(a), std::fabs(b)),
                                      8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}
}  // namespace

float OvrelUtilities::Decay(float from, float to, float lambda, float dt) {
    if (ApproximatelyEqual(from, to)) return to;
    // With lambda 10 and dt 0.1 this covers 1 - e^-1, about 0.63 of the gap; two steps of 0.05 end
    // at the same place.
    return from + (to - from) * engine::Mathf::Clamp01(1.0f - std::exp(-lambda * dt));
}

Vector3 OvrelUtilities::Decay(Vector3 from, Vector3 to, float lambda, float dt) {
    return {Decay(from.x, to.x, lambda, dt), Decay(from.y, to.y, lambda, dt),
            Decay(from.z, to.z, lambda, dt)};
}

Vector3 OvrelUtilities::ParabolicLerp(Vector3 start, Vector3 end, float height, float t) {
    Vector3 p = Vector3::Lerp(start, end, t);
    p.y += 2 * height * t - 2 * height * t * t;
    return p;
}

engine::Color OvrelUtilities::LerpFromRedToGreen(float t) {
    t = engine::Mathf::Clamp01(t);
    const Vector3 hsv = Vector3::Lerp(redHSV, greenHSV, t);
    return engine::Color::HSVToRGB(hsv.x, hsv.y, hsv.z, true);
}

Vector3 OvrelUtilities::ClosestPointOnLine(Vector3 lineDir, Vector3 lineOrigin, Vector3 point) {
    // lineDir must have unit length, since the dot product is used directly as the distance along
    // the line.
    return lineOrigin + lineDir * Vector3::Dot(lineDir, point - lineOrigin);
}

engine::Quaternion OvrelUtilities::ShortestRotation(engine::Quaternion from, engine::Quaternion to) {
    // A quaternion and its negation are the same rotation; flipping one when the dot product is
    // negative avoids the long way round.
    if (engine::Quaternion::Dot(from, to) < 0) from = {-from.x, -from.y, -from.z, -from.w};
    return to * engine::Quaternion::Inverse(from);
}

Vector3 OvrelUtilities::InsideUnitCircle(float scale) {
    const engine::Vector2 p = engine::Random::insideUnitCircle();
    return {p.x * scale, 0, p.y * scale};
}

}  // namespace ovrel
