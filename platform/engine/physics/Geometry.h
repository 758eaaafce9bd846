#pragma once
// Exact shape tests of the physics world (internal): rays and swept spheres
// against spheres, capsules and oriented boxes, overlaps and penetrations.
//
// Spheres and capsules are "round" shapes: a core segment a-b (a == b for a
// sphere) with a radius. Rays are an origin and a unit direction; a ray that
// starts inside a shape reports no hit from that shape (callers check with
// the overlap tests first).
#include <algorithm>
#include <cmath>

#include "platform/engine/core/Math.h"
#include "platform/engine/physics/Bounds.h"

namespace engine::detail {

inline constexpr float kBig = 3.4e38f;

struct OrientedBox {
    Vector3 center{};
    Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 half{};

    OrientedBox() = default;
    // The box around `c` turned by `rotation`, with half edge lengths
    // |halfExtents| along its own axes (a negative extent counts as positive).
    OrientedBox(Vector3 c, Quaternion rotation, Vector3 halfExtents)
        : center(c),
          axis{rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()},
          half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)} {}

    // The smallest axis-aligned box that holds it.
    Bounds bounds() const {
        Vector3 e{};
        for (int i = 0; i < 3; ++i)
            e = e + Vector3{std::fabs(axis[i].x), std::fabs(axis[i].y), std::fabs(axis[i].z)} * half[i];
        return {center - e, center + e};
    }

    Vector3 ToLocal(Vector3 p) const {
        const Vector3 d = p - center;
        return {Vector3::Dot(d, axis[0]), Vector3::Dot(d, axis[1]), Vector3::Dot(d, axis[2])};
    }
    Vector3 ToLocalDir(Vector3 v) const {
        return {Vector3::Dot(v, axis[0]), Vector3::Dot(v, axis[1]), Vector3::Dot(v, axis[2])};
    }
    Vector3 ToWorld(Vector3 l) const { return center + axis[0] * l.x + axis[1] * l.y + axis[2] * l.z; }
};

inline Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    if (len2 <= 1e-12f) return a;
    const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

inline Vector3 ClosestPointOnBox(Vector3 p, const OrientedBox& b) {
    Vector3 l = b.ToLocal(p);
    l.x = std::clamp(l.x, -b.half.x, b.half.x);
    l.y = std::clamp(l.y, -b.half.y, b.half.y);
    l.z = std::clamp(l.z, -b.half.z, b.half.z);
    return b.ToWorld(l);
}

inline float SqDistPointBox(Vector3 p, const OrientedBox& b) {
    const Vector3 l = b.ToLocal(p);
    float d2 = 0;
    for (int i = 0; i < 3; ++i) {
        const float v = std::fabs(l[i]) - b.half[i];
        if (v > 0) d2 += v * v;
    }
    return d2;
}

// Closest points of segments p1-q1 and p2-q2.
inline void ClosestPointsSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Closest points of segment a-b and a box: the distance to a convex set is
// convex along the segment, so a ternary search finds the minimum.
inline float SegmentBoxClosest(Vector3 a, Vector3 b, const OrientedBox& box, Vector3& onSegment,
                               Vector3& onBox) {
    auto dist2 = [&](float t) { return SqDistPointBox(a + (b - a) * t, box); };
    float lo = 0, hi = 1;
    if ((b - a).sqrMagnitude() > 1e-12f) {
        for (int i = 0; i < 48; ++i) {
            const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
            if (dist2(m1) <= dist2(m2)) {
                hi = m2;
            } else {
                lo = m1;
            }
        }
    }
    const float t = (lo + hi) * 0.5f;
    onSegment = a + (b - a) * t;
    onBox = ClosestPointOnBox(onSegment, box);
    return std::sqrt(dist2(t));
}

// Entry distance of a ray into a sphere, or -1 (miss, behind, or starting inside).
inline float RaySphere(Vector3 o, Vector3 d, Vector3 c, float r) {
    const Vector3 oc = o - c;
    const float b = Vector3::Dot(oc, d);
    const float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc <= 0) return -1;
    const float h = b * b - cc;
    if (h < 0) return -1;
    const float t = -b - std::sqrt(h);
    return t >= 0 ? t : -1;
}

// Entry distance of a ray into the capsule a-b of radius r, or -1.
inline float RayCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float r) {
    const Vector3 ba = b - a, oa = o - a;
    const float baba = Vector3::Dot(ba, ba);
    if (baba <= 1e-12f) return RaySphere(o, d, a, r);
    const float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
    const float rdoa = Vector3::Dot(d, oa), oaoa = Vector3::Dot(oa, oa);
    const float k2 = baba - bard * bard;
    if (k2 > 1e-9f * baba) {
        const float k1 = baba * rdoa - baoa * bard;
        const float k0 = baba * oaoa - baoa * baoa - r * r * baba;
        const float h = k1 * k1 - k2 * k0;
        if (h < 0) return -1;
        const float t = (-k1 - std::sqrt(h)) / k2;
        const float y = baoa + t * bard;
        if (y > 0 && y < baba) return t >= 0 ? t : -1;
    }
    // The caps (also the whole answer for a ray along the axis).
    const float ta = RaySphere(o, d, a, r), tb = RaySphere(o, d, b, r);
    if (ta < 0) return tb;
    if (tb < 0) return ta;
    return std::min(ta, tb);
}

// Entry distance of a ray into an axis-aligned box centred at the origin, or -1;
// `axis` is the axis of the entered face.
inline float RayAabb(Vector3 o, Vector3 d, Vector3 half, int& axis) {
    float tmin = -kBig, tmax = kBig;
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return -1;
            continue;
        }
        const float inv = 1.0f / d[i];
        float t1 = (-half[i] - o[i]) * inv, t2 = (half[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return -1;
    }
    if (axis < 0 || tmin < 0) return -1;  // inside, or the box is behind
    return tmin;
}

// Whether the ray's line meets an axis-aligned box centred at the origin
// somewhere at or ahead of the origin: false only when it misses the box or
// the box lies wholly behind. An origin inside the box counts as meeting it.
inline bool RayReachesAabb(Vector3 o, Vector3 d, Vector3 half) {
    float tmin = -kBig, tmax = kBig;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        const float inv = 1.0f / d[i];
        float t1 = (-half[i] - o[i]) * inv, t2 = (half[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return tmax >= 0;
}

// Entry distance of a sphere of radius r swept along a ray into a box, or -1
// (a miss, or a sphere that already overlaps the box at its start). The swept
// volume meets the box where the ray meets the box rounded by r (the points
// within r of it): the union of the box grown along each single axis and the
// capsules around its twelve edges. The box grown by r on every axis holds
// that rounded box, so a ray that misses it (or has it wholly behind) misses;
// one that starts inside it may still start outside the rounded box, beside
// an edge or a corner, and is tested like any other.
inline float SphereCastBox(Vector3 o, Vector3 d, float r, const OrientedBox& box) {
    const Vector3 lo = box.ToLocal(o), ld = box.ToLocalDir(d);
    const Vector3 h = box.half;
    if (!RayReachesAabb(lo, ld, h + Vector3{r, r, r})) return -1;
    if (SqDistPointBox(o, box) <= r * r) return -1;  // starts overlapping
    int axis;
    // A ray that enters the box grown on every axis through the flat part of a
    // face, clear of its edges by a tenth of the face's half size (or of r),
    // enters the rounded box right there: that face's slab gives the answer.
    // The edge capsules lie inside, so the ray could meet them only later,
    // farther than any rounding of their own test reaches.
    if (const float t = RayAabb(lo, ld, h + Vector3{r, r, r}, axis); t > 0) {
        const Vector3 p = lo + ld * t;
        bool onFace = true;
        for (int j = 0; j < 3; ++j)
            if (j != axis && std::fabs(p[j]) > h[j] - 0.1f * std::max(h[j], r)) onFace = false;
        if (onFace) {
            Vector3 grown = h;
            grown[axis] += r;
            int entry;
            return RayAabb(lo, ld, grown, entry);
        }
    }
    float best = -1;
    auto take = [&](float t) {
        if (t >= 0 && (best < 0 || t < best)) best = t;
    };
    for (int i = 0; i < 3; ++i) {
        Vector3 grown = h;
        grown[i] += r;
        take(RayAabb(lo, ld, grown, axis));
    }
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        for (int sj = -1; sj <= 1; sj += 2) {
            for (int sk = -1; sk <= 1; sk += 2) {
                Vector3 a{}, b{};
                a[i] = -h[i];
                b[i] = h[i];
                a[j] = b[j] = static_cast<float>(sj) * h[j];
                a[k] = b[k] = static_cast<float>(sk) * h[k];
                take(RayCapsule(lo, ld, a, b, r));
            }
        }
    }
    return best;
}

// Separating-axis test of two boxes. On overlap, `normal` (unit, from b toward
// a) and `depth` give the smallest push that separates them.
inline bool BoxBox(const OrientedBox& a, const OrientedBox& b, Vector3& normal, float& depth) {
    Vector3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = a.axis[i];
    for (int i = 0; i < 3; ++i) axes[n++] = b.axis[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Vector3 c = Vector3::Cross(a.axis[i], b.axis[j]);
            if (c.sqrMagnitude() > 1e-8f) axes[n++] = c.normalized();
        }
    const Vector3 t = a.center - b.center;
    depth = kBig;
    for (int k = 0; k < n; ++k) {
        const Vector3 L = axes[k];
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::fabs(Vector3::Dot(a.axis[i], L));
            rb += b.half[i] * std::fabs(Vector3::Dot(b.axis[i], L));
        }
        const float dist = Vector3::Dot(t, L);
        const float overlap = ra + rb - std::fabs(dist);
        if (overlap < 0) return false;
        if (overlap < depth) {
            depth = overlap;
            normal = dist < 0 ? -L : L;
        }
    }
    return true;
}

}  // namespace engine::detail
