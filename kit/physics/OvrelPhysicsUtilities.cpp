/*
 * Runs the sphere and box queries into the one shared collider array, so each query overwrites the
 * results of the one before.
 */
#include "kit/physics/OvrelPhysicsUtilities.h"

#include "platform/engine/core/StaticReset.h"

namespace ovrel {

std::array<engine::Collider*, OvrelPhysicsUtilities::BUFFER_SIZE>& OvrelPhysicsUtilities::colliderCache() {
    static std::array<engine::Collider*, BUFFER_SIZE>* cache = [] {
        static std::array<engine::Collider*, BUFFER_SIZE> buffer{};
        // The reset empties the array in place, so references to it stay usable.
        engine::RegisterStaticReset([] { buffer.fill(nullptr); });
        return &buffer;
    }();
    return *cache;
}

int OvrelPhysicsUtilities::SphereOverlapper::PerformCachedOverlap() {
    auto& cache = colliderCache();
    // The span's size limits how many colliders are written. The returned count marks the valid
    // front part; callers must not read entries past it.
    return engine::Physics::OverlapSphereNonAlloc(
        center, radius, std::span<engine::Collider*>(cache.data(), cache.size()), mask, triggerInteraction);
}

int OvrelPhysicsUtilities::BoxOverlapper::PerformCachedOverlap() {
    auto& cache = colliderCache();
    return engine::Physics::OverlapBoxNonAlloc(center, halfExtents,
                                               std::span<engine::Collider*>(cache.data(), cache.size()),
                                               orientation, mask, triggerInteraction);
}

}  // namespace ovrel
