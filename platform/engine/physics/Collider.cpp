/*
 * Registers each collider with the physics world for its whole lifetime and tells that world when
 * a shape setting changes. The setters store their value unchecked, then call Changed(), while
 * bounds() reads the shape back from the world's snapshot.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

// The world is looked up once and kept, so the destructor removes the collider from the same
// registry it was added to.
Collider::Collider() : world_(&Engine::Current().service<PhysicsWorld>()) {
    PhysicsWorld::Registry::Add(*world_, this);
}

Collider::~Collider() {
    PhysicsWorld::Registry::Remove(*world_, this);
}

void Collider::Changed() {
    PhysicsWorld::Registry::MarkChanged(*world_);
}

void Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    Changed();
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* g = gameObject(); g; g = g->parentObject())
        if (auto* rb = g->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

bool Collider::participates() const {
    return alive() && gameObject() && enabled() && gameObject()->activeInHierarchy();
}

// Searches the snapshot linearly, so the cost grows with its size. A collider not found there gets
// a zero-size box at its transform's position, without center_.
Bounds Collider::bounds() const {
    auto snap = world_->Snapshot();
    for (int i = 0; i < snap->size(); ++i)
        if (snap->collider(i) == this) return snap->shape(i).bounds;
    const Vector3 p = transform().position();
    return {p, p};
}

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    Changed();
}

void BoxCollider::SetSize(Vector3 s) {
    size_ = s;
    Changed();
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    Changed();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    Changed();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = axis;
    Changed();
}

}  // namespace engine
