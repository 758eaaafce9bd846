#pragma once
// An immutable picture of the colliders taking part in physics at one moment,
// with a uniform spatial grid over their bounds.
//
// The grid's cell size follows the colliders' typical size (twice their mean
// bounds extent, grown when the grid would get too many cells), so a query
// visits only the cells its own bounds cover and tests only the colliders
// listed there; colliders that span very many cells (floors, walls around a
// level) are kept in a short list that every query tests. Casts walk the
// grid in steps of one cell along the ray and stop as soon as a hit is nearer
// than the next step; a short cast, whose sweep covers a few cells, takes
// them all at once and tests its shapes nearest first. Either way a shape is
// tested exactly only when the ray crosses its bounds grown by the radius.
//
// Coordinates may be huge: the cell counts are worked out in double and the
// cell grown until the grid fits its cell budget, so a collider flung far
// away only coarsens the grid. A shape whose bounds are not finite (NaN or
// infinite) is left out: it is listed in no cell, no query reports it, no
// pair holds it and its exact tests answer false (the physics world warns
// about its collider). A cast from an origin that is not finite hits nothing.
//
// All queries are const and safe to run from many threads at once; the
// snapshot never changes after construction. Shape indices follow the order
// in which the shapes were given (the physics world's registry order).
//
// Beside the snapshot: ShapeData, the record of one shape it holds, and
// QueryFilter, the layer and trigger test its queries take.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Geometry.h"
#include "platform/engine/physics/Physics.h"

namespace engine {

namespace detail {
class SlabRay;  // a cast's ray test against bounds (in the snapshot's source)
}

struct QueryFilter {
    int layerMask = -1;
    bool hitTriggers = true;
    bool Accepts(int layer, bool trigger) const {
        if (trigger && !hitTriggers) return false;
        if (layer < 0 || layer > 31) return false;
        return ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
    }
};

struct ShapeData {
    int id = 0;  // the collider's instance id
    int layer = 0;
    bool trigger = false;
    ShapeType type = ShapeType::Sphere;
    int body = -1;  // index of the attached rigid body in the world, -1 for none
    // Round shapes: core segment a-b (a == b for a sphere) and radius.
    Vector3 a{}, b{};
    float radius = 0;
    // Boxes.
    detail::OrientedBox box;
    Bounds bounds;
};

class ColliderSnapshot {
  public:
    ColliderSnapshot(std::vector<ShapeData> shapes, std::vector<Collider*> colliders);

    int size() const { return static_cast<int>(shapes_.size()); }
    const ShapeData& shape(int i) const { return shapes_[static_cast<std::size_t>(i)]; }
    // The live collider of a shape (main thread only).
    Collider* collider(int i) const { return colliders_[static_cast<std::size_t>(i)]; }
    float cellSize() const { return cell_; }
    // Cells along x, y and z.
    int cellsX() const { return nx_; }
    int cellsY() const { return ny_; }
    int cellsZ() const { return nz_; }
    // The shape's bounds are not finite: it takes part in nothing.
    bool leftOut(int i) const { return leftOut_[static_cast<std::size_t>(i)] != 0; }

    // The nearest hit of a sphere of `radius` (0 for a ray) swept from
    // `origin` along the unit `direction` over `maxDistance`.
    bool Cast(Vector3 origin, float radius, Vector3 direction, float maxDistance, QueryFilter filter,
              RaycastHit& hit) const;
    // Every hit, nearest first; writes at most out.size() and returns how many.
    int CastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, QueryFilter filter,
                std::span<RaycastHit> out) const;
    // Indices of the shapes overlapping, ascending; at most out.size().
    int OverlapSphere(Vector3 center, float radius, QueryFilter filter, std::span<int> out) const;
    int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, QueryFilter filter,
                   std::span<int> out) const;

    // Every pair of shapes (i < j) whose bounds grown by `margin` overlap and
    // of which at least one is active (active(index) is true), once. The cost
    // follows the number of active shapes.
    template <class Active, class F>
    void ForEachPotentialPair(float margin, Active&& active, F&& f) const;

    // Exact tests of one shape.
    bool CastShape(int index, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                   RaycastHit& hit) const;
    bool SphereOverlapsShape(int index, Vector3 center, float radius) const;
    bool BoxOverlapsShape(int index, const detail::OrientedBox& box) const;

  private:
    struct CellRange {
        int x0, y0, z0, x1, y1, z1;
    };
    CellRange RangeOf(const Bounds& b) const;
    int CellIndex(int x, int y, int z) const { return (z * ny_ + y) * nx_ + x; }
    // Calls f(shapeIndex) once for every shape listed in the cells of `range`
    // (large shapes excluded).
    template <class F>
    void ForEachInRange(const CellRange& range, F&& f) const;
    // The same for the shapes whose bounds meet `box`, tested first on the
    // cells' own packed copy of the bounds (read in cell order, not by shape).
    template <class F>
    void ForEachMeetingInRange(const CellRange& range, const Bounds& box, F&& f) const;
    template <class Test>
    int CollectOverlaps(const Bounds& bounds, QueryFilter filter, Test&& test, std::span<int> out) const;
    // Walks a sphere of radius r swept from o along d one grid cell of the
    // sweep at a time: calls visitStep(range, box) with the cells and the
    // bounds of each step; stops before a step that begins at a distance for
    // which `stopAt` says true.
    // Tests, nearest first, the shapes in the cells of `range` whose grown
    // bounds `ray` crosses before `best` (the best hit so far, which test()
    // lowers).
    template <class Test>
    void VisitNearestFirst(const CellRange& range, const detail::SlabRay& ray, const float& best,
                           Test&& test) const;
    template <class Stop, class VisitStep>
    void SweepCells(Vector3 o, Vector3 d, float r, float maxDistance, Stop&& stopAt,
                    VisitStep&& visitStep) const;

    std::vector<ShapeData> shapes_;
    std::vector<Collider*> colliders_;
    // Grid.
    Vector3 origin_{};
    float cell_ = 1;
    float invCell_ = 1;
    int nx_ = 1, ny_ = 1, nz_ = 1;
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellItems_;
    // The bounds of each cellItems_ entry's shape, packed in cell order: the
    // sweep tests them before it reads anything else of a shape.
    std::vector<Bounds> cellBounds_;
    std::vector<CellRange> ranges_;
    std::vector<int> large_;
    std::vector<char> isLarge_;
    std::vector<char> leftOut_;
};

template <class F>
void ColliderSnapshot::ForEachInRange(const CellRange& r, F&& f) const {
    for (int z = r.z0; z <= r.z1; ++z)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) {
                const int c = CellIndex(x, y, z);
                for (std::uint32_t k = cellStart_[static_cast<std::size_t>(c)];
                     k < cellStart_[static_cast<std::size_t>(c) + 1]; ++k) {
                    const int i = static_cast<int>(cellItems_[k]);
                    const CellRange& s = ranges_[static_cast<std::size_t>(i)];
                    // A shape listed in several cells of the range is visited in
                    // the first of them only.
                    if (x != std::max(s.x0, r.x0) || y != std::max(s.y0, r.y0) || z != std::max(s.z0, r.z0))
                        continue;
                    f(i);
                }
            }
}

template <class F>
void ColliderSnapshot::ForEachMeetingInRange(const CellRange& r, const Bounds& box, F&& f) const {
    for (int z = r.z0; z <= r.z1; ++z)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) {
                const auto c = static_cast<std::size_t>(CellIndex(x, y, z));
                for (std::uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
                    if (!cellBounds_[k].Intersects(box)) continue;
                    const int i = static_cast<int>(cellItems_[k]);
                    const CellRange& s = ranges_[static_cast<std::size_t>(i)];
                    // Met in the first cell of the range that lists it only.
                    if (x != std::max(s.x0, r.x0) || y != std::max(s.y0, r.y0) || z != std::max(s.z0, r.z0))
                        continue;
                    f(i);
                }
            }
}

template <class Active, class F>
void ColliderSnapshot::ForEachPotentialPair(float margin, Active&& active, F&& f) const {
    const Vector3 m{margin, margin, margin};
    for (int i = 0; i < size(); ++i) {
        if (leftOut_[static_cast<std::size_t>(i)] || !active(i)) continue;
        Bounds bi = shapes_[static_cast<std::size_t>(i)].bounds;
        bi.min -= m;
        bi.max += m;
        auto visit = [&](int j) {
            // A pair of two active shapes is reported from the lower index.
            if (j == i || leftOut_[static_cast<std::size_t>(j)] || (j < i && active(j))) return;
            if (!bi.Intersects(shapes_[static_cast<std::size_t>(j)].bounds)) return;
            f(std::min(i, j), std::max(i, j));
        };
        if (isLarge_[static_cast<std::size_t>(i)]) {
            for (int j = 0; j < size(); ++j) visit(j);
        } else {
            ForEachInRange(RangeOf(bi), visit);
            for (int j : large_) visit(j);
        }
    }
}

}  // namespace engine
