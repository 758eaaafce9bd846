/*
 * Ties a body's lifetime to the physics world's registry and holds a requested pose until the
 * world takes it.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() : world_(&Engine::Current().service<PhysicsWorld>()) {
    PhysicsWorld::Registry::Add(*world_, this);
}

Rigidbody::~Rigidbody() {
    PhysicsWorld::Registry::Remove(*world_, this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    PhysicsWorld::Registry::MarkChanged(*world_);
}

Vector3 Rigidbody::position() const {
    return movePosition_ ? *movePosition_ : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return moveRotation_ ? *moveRotation_ : transform().rotation();
}

// A second call before the fixed step replaces the first, and the transform stays as it is until
// the request is applied.
void Rigidbody::MovePosition(Vector3 p) {
    movePosition_ = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
    moveRotation_ = q;
}

}  // namespace engine
