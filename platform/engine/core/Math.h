/*
 * Holds small types that are passed and compared by value, plus the scalar helpers they share.
 * Vector arithmetic is written out member by member, while rotations convert to GLM through glm(),
 * compute there and come back through an explicit constructor. The == operators are exact, so
 * computed floats are better compared with Approximately. Lerp and Slerp clamp t to [0, 1]; the
 * Unclamped forms accept any t and extrapolate beyond the ends.
 */
#pragma once
// Value types of the engine: vectors, rotations, colours and rectangles, with
// GLM doing the arithmetic inside.
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, not a rounding tolerance: adding it to 1 changes nothing.
// Approximately therefore uses limits of its own.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // Works with a above b too: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75. Equal ends give 0
    // instead of a division by zero.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 around 1000, and has a floor of
    // about 9.5e-7, since a purely relative one would shrink to nothing near zero.
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)),
                                        std::numeric_limits<float>::epsilon() * 8);
}
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        const float m = magnitude();
        // A vector of length 1e-5 or less becomes exactly zero, so the division cannot blow up and
        // callers can test the result for zero.
        return m > 1e-5f ? *this / m : zero();
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 ClampMagnitude(Vector2 v, float max) {
        const float m = v.magnitude();
        // Scales the vector without turning it: (3, 4) has length 5, so a max of 2 multiplies by
        // 0.4 and gives (1.2, 1.6). The m > 0 test matters for a negative max, where a zero vector
        // would otherwise divide by zero.
        return m > max && m > 0 ? v * (max / m) : v;
    }
};
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    glm::vec3 glm() const { return {x, y, z}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;
    // Index 0 is x, 1 is y and any other value is z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // The order of the arguments sets the sign: right cross up is forward, up cross right is
        // back.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 n) {
        const float sq = Dot(n, n);
        // Dividing by the squared length lets n have any length: v = (1, 2, 0) and n = (0, 2, 0)
        // give 4 / 4 = 1, so n is taken away once and (1, 0, 0) is left. A normal near zero
        // defines no plane, and v comes back unchanged.
        return sq < 1e-12f ? v : v - n * (Dot(v, n) / sq);
    }
    static Vector3 ClampMagnitude(Vector3 v, float max) {
        const float m = v.magnitude();
        return m > max && m > 0 ? v * (max / m) : v;
    }
    static Vector3 MoveTowards(Vector3 a, Vector3 b, float maxDelta) {
        const Vector3 d = b - a;
        const float m = d.magnitude();
        // The last step returns b itself, so repeated calls arrive exactly and do not overshoot:
        // from 0 towards 10 with a maxDelta of 4 the values are 4, 8, 10. The m == 0 test keeps d
        // / m from dividing by zero when maxDelta is negative.
        return m <= maxDelta || m == 0 ? b : a + d / m * maxDelta;
    }
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

// A unit rotation (x, y, z, w).
struct Quaternion {
    // w defaults to 1, so a default quaternion is the identity; all four at zero would not be a
    // rotation.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit Quaternion(const glm::quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    // glm::quat takes w first, while this type keeps it last.
    glm::quat glm() const { return glm::quat(w, x, y, z); }
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Compares the numbers, so q and -q differ here although they turn a vector alike; Angle gives
    // 0 for that pair.
    constexpr bool operator==(const Quaternion&) const = default;

    // The right-hand rotation is applied first, so a parent's rotation goes on the left of its
    // child's.
    Quaternion operator*(const Quaternion& o) const { return Quaternion(glm() * o.glm()); }
    Vector3 operator*(const Vector3& v) const { return Vector3(glm() * v.glm()); }
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Inverse(const Quaternion& q) { return Quaternion(glm::inverse(q.glm())); }
    // Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        const glm::quat qx = glm::angleAxis(xDeg * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
        const glm::quat qy = glm::angleAxis(yDeg * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
        const glm::quat qz = glm::angleAxis(zDeg * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
        return Quaternion(qy * qx * qz);
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis) {
        // The axis may have any length except zero, since normalising divides by it.
        return Quaternion(glm::angleAxis(deg * Mathf::Deg2Rad, glm::normalize(axis.glm())));
    }
    // Rotation whose forward (+z) is `forward` and whose up is as close to `up`
    // as possible; a zero forward or one parallel to up gives identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static float Angle(const Quaternion& a, const Quaternion& b);
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Quaternion(glm::normalize(glm())); }
};

struct Color {
    // Nothing limits the channels to 1; HSVToRGB leaves brighter values in place by default.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // Hue, saturation and value in [0, 1] to RGB; with `hdr` the channels are
    // not clamped to 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    // The colour with R, G and B taken from gamma (sRGB) to linear space on
    // the sRGB curve; alpha unchanged.
    Color linear() const;
    static Color Lerp(const Color& x, const Color& y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

// An axis-aligned rectangle in screen pixels (origin bottom-left).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border shared by two adjoining rectangles
    // is in both. A negative width or height contains no point.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

}  // namespace engine
