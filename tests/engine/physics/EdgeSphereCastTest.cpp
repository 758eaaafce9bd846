// Sphere casts that start beside a box's edge or corner: inside the box grown
// by the radius on every axis, but outside the volume the sphere really
// overlaps (the points within the radius of the box). The expected distance
// comes from a computation of its own: the smallest t at which the sphere's
// centre comes within the radius of the box, found by fine stepping and
// bisection on the point-box distance, in double, with the box's axes taken
// from the quaternion's components. The grid's answer and the brute-force
// oracle's must both agree with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ColliderSnapshot.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "tests/support/BruteForceCasts.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using D3 = std::array<double, 3>;

D3 Add(D3 a, D3 b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
D3 Scaled(D3 a, double s) {
    return {a[0] * s, a[1] * s, a[2] * s};
}
double Dot(D3 a, D3 b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
D3 Unit(D3 a) {
    return Scaled(a, 1 / std::sqrt(Dot(a, a)));
}
D3 Of(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 ToVector(D3 a) {
    return {static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(a[2])};
}

// A box as the test sees it: centre, the three axes (the columns of the
// rotation matrix of a unit quaternion) and the half extents.
struct ReferenceBox {
    D3 center{};
    D3 axis[3]{};
    D3 half{};

    ReferenceBox(Vector3 c, Quaternion q, Vector3 size) : center(Of(c)) {
        const double x = q.x, y = q.y, z = q.z, w = q.w;
        axis[0] = {1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)};
        axis[1] = {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)};
        axis[2] = {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)};
        half = {size.x / 2.0, size.y / 2.0, size.z / 2.0};
    }
    D3 ToWorld(D3 local) const {
        D3 p = center;
        for (int i = 0; i < 3; ++i) p = Add(p, Scaled(axis[i], local[static_cast<std::size_t>(i)]));
        return p;
    }
    D3 ToWorldDir(D3 local) const {
        D3 v{};
        for (int i = 0; i < 3; ++i) v = Add(v, Scaled(axis[i], local[static_cast<std::size_t>(i)]));
        return v;
    }
    double Distance(D3 p) const {
        const D3 d = Add(p, Scaled(center, -1));
        double sum = 0;
        for (int i = 0; i < 3; ++i) {
            const double excess = std::fabs(Dot(d, axis[i])) - half[static_cast<std::size_t>(i)];
            if (excess > 0) sum += excess * excess;
        }
        return std::sqrt(sum);
    }
};

// The reference answer for a sphere of radius r swept from o along the unit
// d over [0, maxDistance]: the first t where the centre is within r of the
// box, or nothing. `closest` is the smallest distance met along the whole
// sweep, to tell grazing sweeps (whose dip below r a step can miss, or whose
// entry is ill-conditioned) from clear ones.
struct Reference {
    std::optional<double> t;
    double closest = 0;
};

Reference Entry(const ReferenceBox& box, D3 o, D3 d, double r, double maxDistance) {
    constexpr double kStep = 1e-3;
    auto at = [&](double t) { return box.Distance(Add(o, Scaled(d, t))); };
    Reference out;
    out.closest = at(0);
    double previous = 0;
    for (double t = kStep;; t += kStep) {
        const double s = std::min(t, maxDistance);
        const double dist = at(s);
        out.closest = std::min(out.closest, dist);
        if (dist <= r && !out.t) {
            double lo = previous, hi = s;  // at(lo) > r >= at(hi)
            for (int i = 0; i < 80; ++i) {
                const double mid = (lo + hi) / 2;
                (at(mid) <= r ? hi : lo) = mid;
            }
            out.t = hi;
        }
        previous = s;
        if (s >= maxDistance) return out;
    }
}

class EdgeSphereCastTest : public testing_support::EngineTest {
  protected:
    BoxCollider* Box(Vector3 p, Vector3 size, Quaternion q, const std::string& name = "box") {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(p);
        g->transform().SetRotation(q);
        auto* c = g->AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    }

    // The grid's cast and the brute-force oracle's, which must agree with
    // each other exactly.
    std::optional<RaycastHit> Cast(Vector3 o, float r, Vector3 d, float maxDistance) {
        RaycastHit grid, brute;
        const bool hitGrid = Physics::SphereCast(o, r, d, grid, maxDistance);
        auto snap = engine->service<PhysicsWorld>().Snapshot();
        const bool hitBrute =
            testing_support::CastBruteForce(*snap, o, r, d, maxDistance, QueryFilter{}, brute);
        EXPECT_EQ(hitGrid, hitBrute);
        if (hitGrid && hitBrute) {
            EXPECT_EQ(grid.distance, brute.distance);
            EXPECT_EQ(grid.colliderInstanceID, brute.colliderInstanceID);
        }
        if (!hitGrid) return std::nullopt;
        return grid;
    }
};

struct BoxCase {
    const char* name;
    Vector3 center;
    Quaternion rotation;
    Vector3 size;
    float radius;
};

const BoxCase kBoxes[] = {
    {"axis-aligned", {0, 0, 0}, Quaternion::identity(), {2, 2, 2}, 0.5f},
    {"turned about y", {10, 0, 5}, Quaternion::Euler(0, 30, 0), {3, 1, 2}, 0.4f},
    {"turned about three axes", {-6, 2, 3}, Quaternion::Euler(20, 45, 10), {1, 2, 4}, 0.6f},
};

// Origins and directions in the box's own frame, in units of the radius
// beyond the faces: (a, b, c) puts the origin at (hx + a r, hy + b r, z) for an
// edge (z = c times hz) or at (hx + a r, hy + b r, hz + c r) for a corner.
struct CastCase {
    const char* name;
    bool corner;
    D3 at;
    D3 direction;  // local, any length
    bool hits;     // what the reference finds (checked too)
};

const CastCase kCasts[] = {
    // Beside the edge along z, 0.8 r beyond both faces (1.13 r from the edge).
    {"edge: toward the centre", false, {0.8, 0.8, 0}, {-1, -1, 0}, true},
    {"edge: straight at the x face", false, {0.8, 0.8, 0.3}, {-1, 0, 0}, true},
    {"edge: straight at the y face", false, {0.8, 0.8, -0.5}, {0, -1, 0}, true},
    {"edge: along the edge, tilted in", false, {0.8, 0.8, 0.9}, {-0.15, -0.15, -1}, true},
    {"edge: steeply past the corner into the box", false, {0.8, 0.8, 0.6}, {-0.3, -0.2, -1}, true},
    {"edge: along the edge, parallel", false, {0.8, 0.8, 0}, {0, 0, 1}, false},
    {"edge: along the tangent, past it", false, {0.8, 0.8, 0}, {1, -1, 0}, false},
    {"edge: away from it", false, {0.8, 0.8, 0}, {1, 1, 0.2}, false},
    {"edge: from close to the rounded surface", false, {0.73, 0.73, 0.4}, {-1, -0.3, 0}, true},
    // Beside the corner, 0.62 r beyond the three faces (1.07 r from the corner).
    {"corner: toward the centre", true, {0.62, 0.62, 0.62}, {-1, -1, -1}, true},
    {"corner: straight at the x face", true, {0.62, 0.62, 0.62}, {-1, 0, 0}, true},
    {"corner: along the z edge", true, {0.62, 0.62, 0.62}, {0, 0, -1}, true},
    {"corner: along the x edge", true, {0.62, 0.62, 0.62}, {-1, 0, 0.05}, true},
    {"corner: away from it", true, {0.62, 0.62, 0.62}, {1, 0.5, 0.5}, false},
    {"corner: across it, past", true, {0.62, 0.62, 0.62}, {1, -1, 0}, false},
};

// Images of a case: its x, y and z put on each permutation of the local axes
// (so the edge runs along each of them) and mirrored by three sign patterns
// (+++, --+, +--), which reach edges and corners on every side of the box.
struct Symmetry {
    int sign[3];
    int perm[3];  // local axis of the case's x, y, z
};

std::vector<Symmetry> Symmetries() {
    std::vector<Symmetry> out;
    const int perms[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& p : perms)
        for (int s = 0; s < 8; s += 3)  // 0, 3, 6: +++, --+, +--
            out.push_back(Symmetry{{s & 1 ? -1 : 1, s & 2 ? -1 : 1, s & 4 ? -1 : 1}, {p[0], p[1], p[2]}});
    return out;
}

TEST_F(EdgeSphereCastTest, ACastBesideAnEdgeOrCornerFindsTheBoxAtTheReferenceDistance) {
    constexpr float kMax = 8;
    int hits = 0, misses = 0;
    for (const BoxCase& b : kBoxes) {
        BoxCollider* collider = Box(b.center, b.size, b.rotation);
        const ReferenceBox box(b.center, b.rotation, b.size);
        const double r = b.radius;
        for (const Symmetry& sym : Symmetries()) {
            for (const CastCase& c : kCasts) {
                SCOPED_TRACE(std::string(b.name) + ", " + c.name + ", axes " + std::to_string(sym.perm[0]) +
                             std::to_string(sym.perm[1]) + std::to_string(sym.perm[2]) + ", signs " +
                             std::to_string(sym.sign[0]) + std::to_string(sym.sign[1]) +
                             std::to_string(sym.sign[2]));
                D3 local{}, dir{};
                for (int k = 0; k < 3; ++k) {
                    const auto axis = static_cast<std::size_t>(sym.perm[k]);
                    const double h = box.half[axis];
                    const double v = k < 2 || c.corner ? h + c.at[static_cast<std::size_t>(k)] * r
                                                       : c.at[static_cast<std::size_t>(k)] * h;
                    local[axis] = sym.sign[k] * v;
                    dir[axis] = sym.sign[k] * c.direction[static_cast<std::size_t>(k)];
                }
                const Vector3 o = ToVector(box.ToWorld(local));
                const Vector3 d = ToVector(Unit(box.ToWorldDir(dir))).normalized();
                // The case is what it claims: outside the rounded box, inside
                // the grown one, and not a grazing sweep.
                const double start = box.Distance(Of(o));
                ASSERT_GT(start, r * 1.02);
                for (int k = 0; k < 3; ++k)
                    ASSERT_LT(std::fabs(local[static_cast<std::size_t>(k)]),
                              box.half[static_cast<std::size_t>(k)] + r);
                const Reference ref = Entry(box, Of(o), Of(d), r, kMax);
                ASSERT_EQ(ref.t.has_value(), c.hits);
                if (!ref.t) {
                    ASSERT_GT(ref.closest, r + 1e-2) << "a grazing miss is no test";
                }

                const std::optional<RaycastHit> hit = Cast(o, b.radius, d, kMax);
                ASSERT_EQ(hit.has_value(), c.hits);
                if (!hit) {
                    ++misses;
                    continue;
                }
                ++hits;
                EXPECT_EQ(hit->colliderInstanceID, collider->GetInstanceID());
                EXPECT_NEAR(hit->distance, *ref.t, 1e-3);
                // The centre at the hit is the radius from the box; the point
                // lies on it.
                const D3 centre = Add(Of(o), Scaled(Of(d), hit->distance));
                EXPECT_NEAR(box.Distance(centre), r, 1e-3);
                EXPECT_NEAR(box.Distance(Of(hit->point)), 0, 1e-3);
            }
        }
        collider->gameObject()->SetActive(false);
    }
    EXPECT_GT(hits, 100);
    EXPECT_GT(misses, 50);
}

// A cast beside the near box's edge must report the near box, not one behind
// it; a sphere that starts overlapping the near box skips it, as every cast
// skips the shapes it starts inside, and finds the one behind.
TEST_F(EdgeSphereCastTest, TheNearBoxBesideTheStartWinsOverAFartherOne) {
    BoxCollider* nearBox = Box({0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 15, 0), "near");
    BoxCollider* farBox = Box({-6, 0, 0}, {2, 6, 6}, Quaternion::identity(), "far");
    const ReferenceBox nearRef({0, 0, 0}, Quaternion::Euler(0, 15, 0), {2, 2, 2});
    const ReferenceBox farRef({-6, 0, 0}, Quaternion::identity(), {2, 6, 6});
    const float r = 0.5f;
    // Beside the near box's vertical edge at local (+1, ., +1), 0.4 beyond both faces.
    const Vector3 o = ToVector(nearRef.ToWorld({1.4, 0, 1.4}));
    const Vector3 d = Vector3{-1, 0, 0};
    const Reference expected = Entry(nearRef, Of(o), Of(d), r, 20);
    ASSERT_TRUE(expected.t);
    const std::optional<RaycastHit> hit = Cast(o, r, d, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->colliderInstanceID, nearBox->GetInstanceID());
    EXPECT_NEAR(hit->distance, *expected.t, 1e-3);

    // 0.3 beyond both faces: 0.42 from the edge, inside the rounded box.
    const Vector3 inside = ToVector(nearRef.ToWorld({1.3, 0, 1.3}));
    ASSERT_LT(nearRef.Distance(Of(inside)), r);
    const std::optional<RaycastHit> behind = Cast(inside, r, d, 20);
    ASSERT_TRUE(behind);
    EXPECT_EQ(behind->colliderInstanceID, farBox->GetInstanceID());
    const Reference farExpected = Entry(farRef, Of(inside), Of(d), r, 20);
    ASSERT_TRUE(farExpected.t);
    EXPECT_NEAR(behind->distance, *farExpected.t, 1e-3);
}

// Random casts from the shell between the rounded box and the grown one, at
// random boxes and in random directions: every clear answer agrees with the
// reference.
TEST_F(EdgeSphereCastTest, RandomCastsFromTheCornerShellAgreeWithTheReference) {
    std::mt19937 rng(20261231);
    std::uniform_real_distribution<float> unit(-1, 1), size(0.5f, 4), radius(0.1f, 1.2f), angle(0, 360);
    std::uniform_real_distribution<double> u01(0, 1);
    constexpr float kMax = 10;
    int checked = 0, hits = 0;
    for (int k = 0; k < 60; ++k) {
        const Vector3 centre{unit(rng) * 20, unit(rng) * 5, unit(rng) * 20};
        const Quaternion q = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
        const Vector3 dims{size(rng), size(rng), size(rng)};
        BoxCollider* collider = Box(centre, dims, q);
        const ReferenceBox box(centre, q, dims);
        for (int n = 0; n < 40; ++n) {
            const float r = radius(rng);
            // A point of the shell: two or three axes beyond their faces by
            // less than r, together more than r from the box.
            D3 local{};
            const bool corner = n % 2 == 0;
            for (std::size_t i = 0; i < 3; ++i) {
                const double sign = u01(rng) < 0.5 ? -1 : 1;
                const bool beyond = corner || i < 2;
                local[i] = beyond ? sign * (box.half[i] + r * (0.45 + 0.55 * u01(rng)))
                                  : sign * box.half[i] * u01(rng);
            }
            const Vector3 o = ToVector(box.ToWorld(local));
            const double start = box.Distance(Of(o));
            if (!(start > r * 1.001)) continue;  // fell inside the rounded box
            bool inGrown = true;
            for (std::size_t i = 0; i < 3; ++i) inGrown &= std::fabs(local[i]) < box.half[i] + r;
            if (!inGrown) continue;
            // Aimed roughly at the box half of the time, anywhere the rest.
            D3 dir{unit(rng), unit(rng), unit(rng)};
            if (n % 4 < 2) dir = Add(Scaled(Unit(local), -1.5), dir);
            const Vector3 d = ToVector(Unit(box.ToWorldDir(dir))).normalized();
            const Reference ref = Entry(box, Of(o), Of(d), r, kMax);
            if (std::fabs(ref.closest - r) < 1e-3) continue;  // grazing: a step can miss it
            SCOPED_TRACE("box " + std::to_string(k) + ", cast " + std::to_string(n));
            const std::optional<RaycastHit> hit = Cast(o, r, d, kMax);
            ASSERT_EQ(hit.has_value(), ref.t.has_value()) << "closest " << ref.closest << ", r " << r;
            ++checked;
            if (hit) {
                ++hits;
                EXPECT_NEAR(hit->distance, *ref.t, 2e-3);
            }
        }
        collider->gameObject()->SetActive(false);
    }
    EXPECT_GT(checked, 1500);
    EXPECT_GT(hits, 500);
}

}  // namespace
