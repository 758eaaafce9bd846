/*
 * Builds, blends and measures rotations and converts colours for the value types declared in the
 * header. LookRotation and SlerpUnclamped compute in GLM types and renormalise before wrapping the
 * result, so rounding does not build up. Nothing here keeps state, so the functions can be called
 * in any order.
 */
#include "platform/engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vector3 r = Vector3::Cross(up, f);
    // Up and forward that are nearly parallel give a cross product close to zero, which has no
    // usable direction for the right axis.
    if (r.sqrMagnitude() < 1e-12f) return identity();
    r = r.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    glm::mat3 m(1.0f);
    m[0] = r.glm();
    m[1] = u.glm();
    m[2] = f.glm();
    return Quaternion(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    glm::quat qa = a.glm();
    glm::quat qb = b.glm();
    float cosTheta = glm::dot(qa, qb);
    // q and -q are the same rotation, so flipping one on a negative dot takes the shorter arc.
    if (cosTheta < 0) {
        qb = -qb;
        cosTheta = -cosTheta;
    }
    // Almost equal rotations make sin(angle) close to zero, so a linear blend replaces the
    // division by it.
    if (cosTheta > 1.0f - 1e-6f) return Quaternion(glm::normalize(glm::mix(qa, qb, t)));
    const float angle = std::acos(std::min(cosTheta, 1.0f));
    const float s = std::sin(angle);
    return Quaternion(glm::normalize((std::sin((1 - t) * angle) * qa + std::sin(t * angle) * qb) / s));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45, so 90
    // degrees.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
    const glm::vec3 e = glm::eulerAngles(glm());
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(e.x * Mathf::Rad2Deg), wrap(e.y * Mathf::Rad2Deg), wrap(e.z * Mathf::Rad2Deg)};
}

namespace {
// The sRGB decoding curve; its linear toe keeps a negative channel away from
// the power.
float GammaToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

Color Color::linear() const {
    return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a};
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c{v, v, v, 1};
    if (s != 0 && std::isfinite(h)) {
        const float h6 = h * 6.0f;
        const int sector = static_cast<int>(std::floor(h6));
        const float f = h6 - static_cast<float>(sector);
        const float p = v * (1 - s);
        const float q = v * (1 - s * f);
        const float t = v * (1 - s * (1 - f));
        // The double modulo brings negative hues into 0..5: h = -0.1 gives h6 = -0.6, sector -1, f
        // = 0.4 and case 5, the default.
        switch (((sector % 6) + 6) % 6) {
            case 0:
                c = {v, t, p, 1};
                break;
            case 1:
                c = {q, v, p, 1};
                break;
            case 2:
                c = {p, v, t, 1};
                break;
            case 3:
                c = {p, q, v, 1};
                break;
            case 4:
                c = {t, p, v, 1};
                break;
            default:
                c = {v, p, q, 1};
                break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

}  // namespace engine
