/*
 * Turns each static query and setting into a call on the physics world of the current engine.
 * Casts and overlaps ask the world for its snapshot and run on that, with the layer mask and
 * trigger choice packed into one filter. Casts write their hits straight into the caller's
 * storage, while overlaps yield shape indices that are then turned into colliders through the same
 * snapshot. A hit carries an instance id, from which its collider, body and transform are looked
 * up on request.
 */
#include "platform/engine/physics/Physics.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Looked up on every call and never cached, so a setting or query reaches whichever engine is
// current at that moment.
PhysicsWorld& World() {
    return Engine::Current().service<PhysicsWorld>();
}

// The world's setting is only the default: Ignore and Collide override it for this one query. With
// queriesHitTriggers false, Collide still gives a filter that accepts triggers.
QueryFilter Filter(int mask, QueryTriggerInteraction q) {
    bool triggers = World().queriesHitTriggers;
    if (q == QueryTriggerInteraction::Ignore) triggers = false;
    if (q == QueryTriggerInteraction::Collide) triggers = true;
    return QueryFilter{mask, triggers};
}

// The indices must come from this same snapshot, since they are positions in its shape list, and
// `out` must be at least as long as `indices`. Indices {2, 5} fill out[0] and out[1]; later
// entries keep their old values.
int ToColliders(const ColliderSnapshot& snap, std::span<const int> indices, std::span<Collider*> out) {
    for (std::size_t i = 0; i < indices.size(); ++i) out[i] = snap.collider(indices[i]);
    return static_cast<int>(indices.size());
}

// Index scratch for the allocation-free overlaps (main thread).
std::vector<int>& Indices(std::size_t n) {
    // One buffer shared by both NonAlloc overlaps. It grows to the largest size asked for and
    // never shrinks, so its contents last only until the next such call.
    static std::vector<int> v;
    if (v.size() < n) v.resize(n);
    return v;
}

}  // namespace

// ---------------------------------------------------------------- RaycastHit

Collider* RaycastHit::collider() const {
    // The engine check has to precede World(), which needs a current engine. An id of 0 names no
    // collider and skips the lookup.
    if (colliderInstanceID == 0 || !Engine::HasCurrent()) return nullptr;
    return World().FindCollider(colliderInstanceID);
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider();
    return c ? &c->transform() : nullptr;
}

// ---------------------------------------------------------------- Physics

Vector3 Physics::gravity() {
    return World().gravity;
}
void Physics::SetGravity(Vector3 g) {
    World().gravity = g;
}
bool Physics::queriesHitTriggers() {
    return World().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    World().queriesHitTriggers = hit;
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}
// Only the request for the snapshot matters here; the result is dropped.
void Physics::SyncTransforms() {
    World().Snapshot();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return World().Snapshot()->Cast(origin, 0, direction, maxDistance, Filter(layerMask, q), hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

// A return value equal to results.size() can mean that further hits did not fit.
int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return World().Snapshot()->CastAll(origin, 0, direction, maxDistance, Filter(layerMask, q), results);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    auto snap = World().Snapshot();
    // One slot per shape leaves room for a hit on each, and at least one slot exists even in an
    // empty world.
    std::vector<RaycastHit> hits(static_cast<std::size_t>(std::max(1, snap->size())));
    // The cast runs while the argument is evaluated, so it fills the full-size buffer before the
    // shrink. With 5 shapes and 2 hits, 5 slots are cut to 2.
    hits.resize(static_cast<std::size_t>(
        snap->CastAll(origin, 0, direction, maxDistance, Filter(layerMask, q), hits)));
    return hits;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction q) {
    return World().Snapshot()->Cast(origin, radius, direction, maxDistance, Filter(layerMask, q), hit);
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction q) {
    return World().Snapshot()->CastAll(origin, radius, direction, maxDistance, Filter(layerMask, q), results);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction q) {
    auto snap = World().Snapshot();
    std::vector<RaycastHit> hits(static_cast<std::size_t>(std::max(1, snap->size())));
    hits.resize(static_cast<std::size_t>(
        snap->CastAll(origin, radius, direction, maxDistance, Filter(layerMask, q), hits)));
    return hits;
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction q) {
    auto snap = World().Snapshot();
    auto& idx = Indices(results.size());
    // The span is cut to results.size() because the scratch may be longer from an earlier call.
    // After a query with room for 64, one with room for 8 could otherwise collect up to 64 indices
    // and overrun `results`.
    const int n = snap->OverlapSphere(position, radius, Filter(layerMask, q),
                                      std::span<int>(idx.data(), results.size()));
    return ToColliders(*snap, std::span<const int>(idx.data(), static_cast<std::size_t>(n)), results);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    auto snap = World().Snapshot();
    // Each shape is reported at most once, so one index per shape is enough and no overlap is cut
    // off.
    std::vector<int> idx(static_cast<std::size_t>(snap->size()));
    idx.resize(static_cast<std::size_t>(snap->OverlapSphere(position, radius, Filter(layerMask, q), idx)));
    std::vector<Collider*> out(idx.size());
    ToColliders(*snap, idx, out);
    return out;
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction q) {
    // Held for the whole call, so that the query and the conversion of its indices use the same
    // shape list.
    auto snap = World().Snapshot();
    auto& idx = Indices(results.size());
    const int n = snap->OverlapBox(center, halfExtents, orientation, Filter(layerMask, q),
                                   std::span<int>(idx.data(), results.size()));
    return ToColliders(*snap, std::span<const int>(idx.data(), static_cast<std::size_t>(n)), results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction q) {
    auto snap = World().Snapshot();
    std::vector<int> idx(static_cast<std::size_t>(snap->size()));
    idx.resize(static_cast<std::size_t>(
        snap->OverlapBox(center, halfExtents, orientation, Filter(layerMask, q), idx)));
    std::vector<Collider*> out(idx.size());
    ToColliders(*snap, idx, out);
    return out;
}

}  // namespace engine
