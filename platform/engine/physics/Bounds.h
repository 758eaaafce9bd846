#pragma once
// An axis-aligned box in world space: what Collider::bounds() reports and
// what the collider snapshot's grid is built on.
#include "platform/engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 min{}, max{};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
};

}  // namespace engine
