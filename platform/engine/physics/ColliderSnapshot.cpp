#include "platform/engine/physics/ColliderSnapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace detail {

// A cast's ray against world bounds grown by the sphere's radius and a
// rounding margin: the swept sphere can touch a shape at a distance t only
// where the ray is inside the shape's bounds grown by the radius, so a shape
// whose grown bounds the ray does not cross within [0, limit] has no hit
// nearer than `limit`. The margin keeps the test on the safe side of the exact
// tests' rounding. The slab test is free of branches: the cells' packed bounds
// are read one after another and most of them fail it.
class SlabRay {
  public:
    SlabRay(Vector3 o, Vector3 d, float grow, float margin) : margin_(margin) {
        for (int i = 0; i < 3; ++i) {
            // An axis the ray runs along gets a tiny step instead of a zero
            // (whose inverse would turn 0 * inf into NaN); a step of 1e-30
            // moves the ray less than any finite bounds for t below 1e30.
            const float step = std::fabs(d[i]) < 1e-30f ? std::copysign(1e-30f, d[i]) : d[i];
            inv_[i] = 1.0f / step;
            low_[i] = o[i] + grow;   // min - grow - o == min - (o + grow)
            high_[i] = o[i] - grow;  // max + grow - o == max - (o - grow)
        }
    }
    // Whether the ray crosses the grown bounds within [0, limit]; `entry` is
    // where it enters them (no hit on the shape lies nearer, but for the
    // margin).
    bool Crosses(const Bounds& b, float limit, float& entry) const {
        const float x0 = (b.min.x - low_.x) * inv_.x, x1 = (b.max.x - high_.x) * inv_.x;
        const float y0 = (b.min.y - low_.y) * inv_.y, y1 = (b.max.y - high_.y) * inv_.y;
        const float z0 = (b.min.z - low_.z) * inv_.z, z1 = (b.max.z - high_.z) * inv_.z;
        entry = std::max(std::max(std::min(x0, x1), std::min(y0, y1)), std::max(std::min(z0, z1), -margin_));
        const float exit = std::min(std::min(std::max(x0, x1), std::max(y0, y1)),
                                    std::min(std::max(z0, z1), limit + margin_));
        return entry <= exit;
    }
    bool Crosses(const Bounds& b, float limit) const {
        float entry;
        return Crosses(b, limit, entry);
    }
    // Whether a shape the ray enters at `entry` may still hold a hit nearer
    // than `best`.
    bool MayBeat(float entry, float best) const { return entry <= best + margin_; }

  private:
    Vector3 inv_{}, low_{}, high_{};
    float margin_;
};

}  // namespace detail

namespace {

constexpr int kLargeCells = 64;  // shapes covering more cells go to the large list

thread_local std::vector<int> overlapScratch;
thread_local std::vector<RaycastHit> hitScratch;

Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// The entry and exit distances of a ray in a box, false when it misses.
bool RayThroughBounds(Vector3 o, Vector3 d, const Bounds& b, float& t0, float& t1) {
    t0 = 0;
    t1 = detail::kBig;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < b.min[i] || o[i] > b.max[i]) return false;
            continue;
        }
        const float inv = 1.0f / d[i];
        float a = (b.min[i] - o[i]) * inv, c = (b.max[i] - o[i]) * inv;
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        if (t0 > t1) return false;
    }
    return true;
}

float MaxAbs(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 Unit(Vector3 v, Vector3 fallback) {
    const float m = v.magnitude();
    return m > 1e-7f ? v / m : fallback;
}

}  // namespace

ColliderSnapshot::ColliderSnapshot(std::vector<ShapeData> shapes, std::vector<Collider*> colliders)
    : shapes_(std::move(shapes)), colliders_(std::move(colliders)) {
    const std::size_t n = shapes_.size();
    ranges_.resize(n);
    isLarge_.assign(n, 0);
    leftOut_.assign(n, 0);
    cellStart_.assign(2, 0);

    // The world's bounds and the mean size, over the shapes with finite bounds.
    std::size_t placed = 0;
    Bounds world{};
    double extentSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Bounds& b = shapes_[i].bounds;
        if (!Finite(b.min) || !Finite(b.max)) {
            leftOut_[i] = 1;
            continue;
        }
        world = placed == 0 ? b : Bounds{Min(world.min, b.min), Max(world.max, b.max)};
        const Vector3 e = b.max - b.min;  // may overflow to infinity: the clamp below takes it
        extentSum += std::max({e.x, e.y, e.z});
        ++placed;
    }
    origin_ = world.min;
    if (placed == 0) return;  // one empty cell

    // Cells twice the mean size; fewer when the grid would grow too large
    // (a few huge colliders inflate the mean: clamp with the world size).
    // The counts are worked out in double, and the cell grown until their
    // product fits, before any of them becomes an int; the cell stays a
    // finite float (at FLT_MAX no axis has more than three cells).
    constexpr float kMaxCell = std::numeric_limits<float>::max();
    const Vector3 span = world.max - world.min;  // a float span may overflow...
    const double wideSpan[3] = {static_cast<double>(world.max.x) - world.min.x,
                                static_cast<double>(world.max.y) - world.min.y,
                                static_cast<double>(world.max.z) - world.min.z};  // ...this one cannot
    const float worldSize = std::min(std::max({span.x, span.y, span.z, 1e-3f}), kMaxCell);
    cell_ = static_cast<float>(std::clamp(2.0 * extentSum / static_cast<double>(placed),
                                          static_cast<double>(1e-3f), static_cast<double>(worldSize)));
    const double maxCells = std::max<double>(4096.0, 4.0 * static_cast<double>(n));
    double counts[3];
    for (;;) {
        for (int k = 0; k < 3; ++k) {
            const float q = span[k] / cell_;
            const double perAxis = std::isfinite(q) ? static_cast<double>(q) : wideSpan[k] / cell_;
            counts[k] = std::max(1.0, std::ceil(perAxis) + 1);
        }
        const double cells = counts[0] * counts[1] * counts[2];
        if (cells <= maxCells || cell_ >= kMaxCell) break;
        const double grow = std::clamp(std::cbrt(cells / maxCells), 1.1, 1e30);
        cell_ = std::min(kMaxCell, cell_ * static_cast<float>(grow));
    }
    nx_ = static_cast<int>(counts[0]);
    ny_ = static_cast<int>(counts[1]);
    nz_ = static_cast<int>(counts[2]);
    invCell_ = 1.0f / cell_;

    // Counting sort of the shapes into their cells.
    const std::size_t cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_) * nz_;
    cellStart_.assign(cells + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (leftOut_[i]) continue;
        const CellRange r = RangeOf(shapes_[i].bounds);
        ranges_[i] = r;
        const long covered = static_cast<long>(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) * (r.z1 - r.z0 + 1);
        if (covered > kLargeCells) {
            isLarge_[i] = 1;
            large_.push_back(static_cast<int>(i));
            continue;
        }
        for (int z = r.z0; z <= r.z1; ++z)
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0; x <= r.x1; ++x)
                    ++cellStart_[static_cast<std::size_t>(CellIndex(x, y, z)) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    cellItems_.resize(cellStart_[cells]);
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
        if (isLarge_[i] || leftOut_[i]) continue;
        const CellRange& r = ranges_[i];
        for (int z = r.z0; z <= r.z1; ++z)
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0; x <= r.x1; ++x)
                    cellItems_[fill[static_cast<std::size_t>(CellIndex(x, y, z))]++] =
                        static_cast<std::uint32_t>(i);
    }
    cellBounds_.resize(cellItems_.size());
    for (std::size_t k = 0; k < cellItems_.size(); ++k) cellBounds_[k] = shapes_[cellItems_[k]].bounds;
}

ColliderSnapshot::CellRange ColliderSnapshot::RangeOf(const Bounds& b) const {
    auto cellOf = [&](float v, float o, int count) {
        const float f = (v - o) * invCell_;
        if (!(f > 0)) return 0;  // also NaN
        if (f >= static_cast<float>(count - 1)) return count - 1;
        return static_cast<int>(f);
    };
    return CellRange{cellOf(b.min.x, origin_.x, nx_), cellOf(b.min.y, origin_.y, ny_),
                     cellOf(b.min.z, origin_.z, nz_), cellOf(b.max.x, origin_.x, nx_),
                     cellOf(b.max.y, origin_.y, ny_), cellOf(b.max.z, origin_.z, nz_)};
}

// ---------------------------------------------------------------- exact tests

bool ColliderSnapshot::CastShape(int index, Vector3 o, float r, Vector3 d, float maxDistance,
                                 RaycastHit& hit) const {
    if (leftOut_[static_cast<std::size_t>(index)]) return false;
    const ShapeData& s = shapes_[static_cast<std::size_t>(index)];
    float t;
    if (s.type == ShapeType::Box) {
        if (r <= 1e-6f) {
            if (detail::SqDistPointBox(o, s.box) <= r * r) return false;  // starts inside
            int axis;
            t = detail::RayAabb(s.box.ToLocal(o), s.box.ToLocalDir(d), s.box.half, axis);
            if (t < 0 || t > maxDistance) return false;
            const float sign = s.box.ToLocalDir(d)[axis] > 0 ? -1.0f : 1.0f;
            hit.point = o + d * t;
            hit.normal = s.box.axis[axis] * sign;
        } else {
            // -1 also when it starts inside (tested after the cheaper miss test).
            t = detail::SphereCastBox(o, d, r, s.box);
            if (t < 0 || t > maxDistance) return false;
            const Vector3 c = o + d * t;
            const Vector3 q = detail::ClosestPointOnBox(c, s.box);
            hit.point = q;
            hit.normal = Unit(c - q, -d);
        }
    } else {
        const float reach = s.radius + r;
        const Vector3 onCore = detail::ClosestPointOnSegment(o, s.a, s.b);
        if ((o - onCore).sqrMagnitude() <= reach * reach) return false;  // starts inside
        t = detail::RayCapsule(o, d, s.a, s.b, reach);
        if (t < 0 || t > maxDistance) return false;
        const Vector3 c = o + d * t;
        const Vector3 q = detail::ClosestPointOnSegment(c, s.a, s.b);
        hit.normal = Unit(c - q, -d);
        hit.point = q + hit.normal * s.radius;
    }
    hit.distance = t;
    hit.colliderInstanceID = s.id;
    return true;
}

bool ColliderSnapshot::SphereOverlapsShape(int index, Vector3 c, float r) const {
    if (leftOut_[static_cast<std::size_t>(index)]) return false;
    const ShapeData& s = shapes_[static_cast<std::size_t>(index)];
    if (s.type == ShapeType::Box) return detail::SqDistPointBox(c, s.box) <= r * r;
    const float reach = s.radius + r;
    return (c - detail::ClosestPointOnSegment(c, s.a, s.b)).sqrMagnitude() <= reach * reach;
}

bool ColliderSnapshot::BoxOverlapsShape(int index, const detail::OrientedBox& box) const {
    if (leftOut_[static_cast<std::size_t>(index)]) return false;
    const ShapeData& s = shapes_[static_cast<std::size_t>(index)];
    if (s.type == ShapeType::Box) {
        Vector3 n;
        float depth;
        return detail::BoxBox(box, s.box, n, depth);
    }
    Vector3 p, q;
    return detail::SegmentBoxClosest(s.a, s.b, box, p, q) <= s.radius;
}

// ---------------------------------------------------------------- queries

template <class Stop, class VisitStep>
void ColliderSnapshot::SweepCells(Vector3 o, Vector3 d, float r, float maxDistance, Stop&& stopAt,
                                  VisitStep&& visitStep) const {
    // Walk the part of the ray that lies inside the grid, one cell at a time.
    const Vector3 rr{r, r, r};
    const Bounds grid{
        origin_ - rr,
        origin_ + Vector3{static_cast<float>(nx_), static_cast<float>(ny_), static_cast<float>(nz_)} * cell_ +
            rr};
    float t0, t1;
    if (!RayThroughBounds(o, d, grid, t0, t1)) return;
    t1 = std::min(t1, maxDistance);
    // Steps counted in whole cells, so that a far origin (where adding a
    // cell to the distance changes nothing) still moves on; never more than
    // the grown grid's diagonal holds, which float rounding far from the
    // grid could otherwise stretch without bound.
    double diagonal2 = 0;
    for (const int count : {nx_, ny_, nz_}) {
        const double side = static_cast<double>(count) * cell_ + 2.0 * r;
        diagonal2 += side * side;
    }
    const long maxSteps = static_cast<long>(std::min(std::sqrt(diagonal2) / cell_ + 2, 1e15));
    for (long k = 0; k <= maxSteps; ++k) {
        const float s0 = t0 + static_cast<float>(k) * cell_;
        if (s0 > t1 || stopAt(s0)) break;
        const float s1 = std::min(t0 + static_cast<float>(k + 1) * cell_, t1);
        const Vector3 p0 = o + d * s0, p1 = o + d * s1;
        const Bounds seg{Min(p0, p1) - rr, Max(p0, p1) + rr};
        visitStep(RangeOf(seg), seg);
        if (s1 >= t1) break;
    }
}

template <class Test>
void ColliderSnapshot::VisitNearestFirst(const CellRange& range, const detail::SlabRay& ray,
                                         const float& best, Test&& test) const {
    struct Candidate {
        float entry;
        std::uint32_t index;
    };
    constexpr std::uint32_t kCapacity = 64;
    Candidate found[kCapacity];
    std::uint32_t count = 0;
    for (int z = range.z0; z <= range.z1; ++z)
        for (int y = range.y0; y <= range.y1; ++y)
            for (int x = range.x0; x <= range.x1; ++x) {
                const auto c = static_cast<std::size_t>(CellIndex(x, y, z));
                const std::uint32_t begin = cellStart_[c], end = cellStart_[c + 1];
                if (count + (end - begin) > kCapacity) {
                    // A crowded cell: its shapes are tested in place (a shape
                    // tested twice gives the same answer twice).
                    for (std::uint32_t k = begin; k < end; ++k)
                        if (ray.Crosses(cellBounds_[k], best)) test(static_cast<int>(cellItems_[k]));
                    continue;
                }
                // Written always, kept when it passes: no branch on a test
                // that fails and passes without pattern.
                for (std::uint32_t k = begin; k < end; ++k) {
                    float entry;
                    const bool crosses = ray.Crosses(cellBounds_[k], best, entry);
                    found[count] = Candidate{entry, cellItems_[k]};
                    count += crosses ? 1 : 0;
                }
            }
    // Nearest first; a shape listed in several cells comes with the same
    // entry each time, so its copies end up side by side.
    for (std::uint32_t i = 1; i < count; ++i)
        for (std::uint32_t j = i; j > 0; --j) {
            const Candidate& a = found[j - 1];
            const Candidate& b = found[j];
            if (a.entry < b.entry || (a.entry == b.entry && a.index <= b.index)) break;
            std::swap(found[j - 1], found[j]);
        }
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!ray.MayBeat(found[i].entry, best)) break;  // and so are all behind it
        if (i > 0 && found[i].index == found[i - 1].index) continue;
        test(static_cast<int>(found[i].index));
    }
}

bool ColliderSnapshot::Cast(Vector3 o, float r, Vector3 d, float maxDistance, QueryFilter filter,
                            RaycastHit& hit) const {
    d = d.normalized();
    if (d == Vector3::zero() || shapes_.empty() || !(maxDistance >= 0)) return false;
    r = std::max(0.0f, r);
    // A cast from nowhere, or a sphere that holds everything, hits nothing.
    if (!Finite(o) || !Finite(d) || std::isinf(r)) return false;
    float best = maxDistance;
    bool found = false;
    int bestIndex = -1;
    RaycastHit h;
    auto test = [&](int i) {
        const ShapeData& s = shapes_[static_cast<std::size_t>(i)];
        if (!filter.Accepts(s.layer, s.trigger)) return;
        if (!CastShape(i, o, r, d, best, h)) return;
        // Equal distances: the earlier shape wins, whatever the visiting order.
        if (found && h.distance == best && i >= bestIndex) return;
        best = h.distance;
        bestIndex = i;
        hit = h;
        found = true;
    };
    for (int i : large_) test(i);

    // A margin of about a thousand float steps of the largest coordinate in play.
    const Vector3 gridEnd =
        origin_ + Vector3{static_cast<float>(nx_), static_cast<float>(ny_), static_cast<float>(nz_)} * cell_;
    const float margin = 1e-4f * (1 + r + std::max({MaxAbs(o), MaxAbs(origin_), MaxAbs(gridEnd)}));
    const detail::SlabRay ray(o, d, r + margin, margin);
    // Tests the shapes listed in the cells of `range` whose grown bounds the
    // ray crosses before the best hit so far, each once; with `previous`, not
    // those listed in its cells too.
    auto visitCells = [&](const CellRange& range, const CellRange* previous) {
        for (int z = range.z0; z <= range.z1; ++z)
            for (int y = range.y0; y <= range.y1; ++y)
                for (int x = range.x0; x <= range.x1; ++x) {
                    const auto c = static_cast<std::size_t>(CellIndex(x, y, z));
                    for (std::uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
                        // The ray test is the same at every step and only the
                        // limit shrinks, so it is done before anything else.
                        if (!ray.Crosses(cellBounds_[k], best)) continue;
                        const int i = static_cast<int>(cellItems_[k]);
                        const CellRange& s = ranges_[static_cast<std::size_t>(i)];
                        // Met in the first cell of the range that lists it only.
                        if (x != std::max(s.x0, range.x0) || y != std::max(s.y0, range.y0) ||
                            z != std::max(s.z0, range.z0))
                            continue;
                        // A shape listed in the previous step's cells was met
                        // there by the same ray test with a farther limit:
                        // tested then if it passed, and failing now if not.
                        if (previous && s.x0 <= previous->x1 && s.x1 >= previous->x0 &&
                            s.y0 <= previous->y1 && s.y1 >= previous->y0 && s.z0 <= previous->z1 &&
                            s.z1 >= previous->z0)
                            continue;
                        test(i);
                    }
                }
    };

    // A short cast (the common case: a few cells) visits the cells of its
    // whole sweep at once: fewer cells than the steps' overlapping ranges and
    // none of the walk's set-up, and its shapes are tested nearest first, so
    // that the first hit usually ends the search. The answer does not depend
    // on the order in which the shapes are tested.
    constexpr long kOneShotCells = 16;
    if (std::isfinite(maxDistance)) {
        const Vector3 end = o + d * maxDistance;
        const Vector3 grow{r + margin, r + margin, r + margin};
        const CellRange all = RangeOf(Bounds{Min(o, end) - grow, Max(o, end) + grow});
        const long cells =
            static_cast<long>(all.x1 - all.x0 + 1) * (all.y1 - all.y0 + 1) * (all.z1 - all.z0 + 1);
        if (cells <= kOneShotCells) {
            VisitNearestFirst(all, ray, best, test);
            return found;
        }
    }
    CellRange previous{};
    bool hasPrevious = false;
    auto visitStep = [&](const CellRange& range, const Bounds&) {
        visitCells(range, hasPrevious ? &previous : nullptr);
        previous = range;
        hasPrevious = true;
    };
    // Nothing further along the sweep can be nearer than a hit already found.
    SweepCells(
        o, d, r, maxDistance, [&](float s0) { return found && best < s0; }, visitStep);
    return found;
}

int ColliderSnapshot::CastAll(Vector3 o, float r, Vector3 d, float maxDistance, QueryFilter filter,
                              std::span<RaycastHit> out) const {
    d = d.normalized();
    if (d == Vector3::zero() || shapes_.empty() || !(maxDistance >= 0) || out.empty()) return 0;
    r = std::max(0.0f, r);
    // A cast from nowhere, or a sphere that holds everything, hits nothing.
    if (!Finite(o) || !Finite(d) || std::isinf(r)) return 0;
    auto& hits = hitScratch;
    hits.clear();
    auto& seen = overlapScratch;
    seen.clear();
    RaycastHit h;
    auto test = [&](int i) {
        const ShapeData& s = shapes_[static_cast<std::size_t>(i)];
        if (!filter.Accepts(s.layer, s.trigger)) return;
        if (std::find(seen.begin(), seen.end(), i) != seen.end()) return;
        seen.push_back(i);
        if (CastShape(i, o, r, d, maxDistance, h)) hits.push_back(h);
    };
    for (int i : large_) test(i);
    SweepCells(
        o, d, r, maxDistance, [](float) { return false; },
        [&](const CellRange& range, const Bounds& box) { ForEachMeetingInRange(range, box, test); });
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        return x.distance != y.distance ? x.distance < y.distance
                                        : x.colliderInstanceID < y.colliderInstanceID;
    });
    const std::size_t count = std::min(hits.size(), out.size());
    std::copy_n(hits.begin(), count, out.begin());
    return static_cast<int>(count);
}

template <class Test>
int ColliderSnapshot::CollectOverlaps(const Bounds& bounds, QueryFilter filter, Test&& test,
                                      std::span<int> out) const {
    auto& found = overlapScratch;
    found.clear();
    auto visit = [&](int i) {
        const ShapeData& s = shapes_[static_cast<std::size_t>(i)];
        if (!filter.Accepts(s.layer, s.trigger) || !s.bounds.Intersects(bounds)) return;
        if (test(i)) found.push_back(i);
    };
    for (int i : large_) visit(i);
    if (!shapes_.empty()) ForEachInRange(RangeOf(bounds), visit);
    std::sort(found.begin(), found.end());
    const std::size_t count = std::min(found.size(), out.size());
    std::copy_n(found.begin(), count, out.begin());
    return static_cast<int>(count);
}

int ColliderSnapshot::OverlapSphere(Vector3 c, float r, QueryFilter filter, std::span<int> out) const {
    if (!(r >= 0)) return 0;
    const Bounds b{c - Vector3{r, r, r}, c + Vector3{r, r, r}};
    return CollectOverlaps(
        b, filter, [&](int i) { return SphereOverlapsShape(i, c, r); }, out);
}

int ColliderSnapshot::OverlapBox(Vector3 c, Vector3 half, Quaternion q, QueryFilter filter,
                                 std::span<int> out) const {
    const detail::OrientedBox box(c, q, half);
    return CollectOverlaps(
        box.bounds(), filter, [&](int i) { return BoxOverlapsShape(i, box); }, out);
}

}  // namespace engine
