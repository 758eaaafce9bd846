/*
 * Both queries walk the snapshot's indices upward, drop shapes the filter refuses, and leave the
 * geometry to the snapshot's own per-shape tests. The ascending walk is what gives the cast its
 * tie rule and the overlap its sorted output.
 */
#include "tests/support/BruteForceCasts.h"

#include <algorithm>
#include <cstddef>

namespace testing_support {

using engine::ColliderSnapshot;
using engine::QueryFilter;
using engine::RaycastHit;
using engine::ShapeData;
using engine::Vector3;

bool CastBruteForce(const ColliderSnapshot& snap, Vector3 o, float r, Vector3 d, float maxDistance,
                    QueryFilter filter, RaycastHit& hit) {
    d = d.normalized();
    // Written as a negation so that a NaN distance is refused too; a distance of 0 still goes on
    // to the shapes.
    if (d == Vector3::zero() || !(maxDistance >= 0)) return false;
    r = std::max(0.0f, r);
    float best = maxDistance;
    bool found = false;
    RaycastHit h;
    for (int i = 0; i < snap.size(); ++i) {
        const ShapeData& s = snap.shape(i);
        if (!filter.Accepts(s.layer, s.trigger)) continue;
        if (!snap.CastShape(i, o, r, d, best, h)) continue;
        // The `found` test matters: a first hit exactly at maxDistance also equals `best` and must
        // be kept.
        if (found && h.distance == best) continue;  // equal distance: the earlier shape wins
        best = h.distance;
        hit = h;
        found = true;
    }
    return found;
}

int OverlapSphereBruteForce(const ColliderSnapshot& snap, Vector3 c, float r, QueryFilter filter,
                            std::span<int> out) {
    int count = 0;
    for (int i = 0; i < snap.size() && count < static_cast<int>(out.size()); ++i) {
        const ShapeData& s = snap.shape(i);
        if (filter.Accepts(s.layer, s.trigger) && snap.SphereOverlapsShape(i, c, r))
            out[static_cast<std::size_t>(count++)] = i;
    }
    return count;
}

}  // namespace testing_support
